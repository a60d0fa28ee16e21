#pragma once
#include "core/View.h"

namespace game::level7 {

// The wall box with a dark groove: it idles in a loop of its first 21
// frames until the special object is placed, then runs on into its opening,
// where the way in to the key lies.
class g7_r3_wb : public View {
public:
    explicit g7_r3_wb(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kLoopEnd = 21, kKeyCheckFrame = 27, kFrames = 32;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void drawGroove(rt::BlendMode mode);
    void hideFoundKey();
};

}  // namespace game::level7
