#pragma once
#include "core/View.h"

namespace game::level4 {

// The panel that opens the exit: the door key turned in it plays the
// mechanism, whose last frame cuts straight to room 2 with the door open.
class g4_r3_wall : public View {
public:
    explicit g4_r3_wall(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kOpenDelayMs = 100;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void cutToRoom2();
};

}  // namespace game::level4
