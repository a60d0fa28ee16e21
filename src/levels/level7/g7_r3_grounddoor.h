#pragma once
#include "core/View.h"

namespace game::level7 {

// The floor hatch: the key opens its lock, and the tongs lift the hot ball
// out, handing it to the bar on frame 31 of their animation, or at once
// should the player leave before then, so the ball is never lost.
class g7_r3_grounddoor : public View {
public:
    explicit g7_r3_grounddoor(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kHandOverFrame = 31;
    // Puts the ball into the bar unless it is there already.
    static void handOver(MainGame& root);

private:
    void onTap(const std::string& name, rt::Event& e) override;

    bool opened_ = false;  // the hatch has been opened in this visit
};

}  // namespace game::level7
