#pragma once
#include "Level9View.h"

namespace game::level9 {

// The black button's seat: the button placed rests on frame 2; a press
// plays frames 3 to 15, and at 15 the compartment opens for the visit.
class g9_mcwoodbtnon : public Level9View {
public:
    explicit g9_mcwoodbtnon(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("area1").child("area2").atLeast(kPressed); }

    static constexpr int kPlaced = 2, kPressed = 15;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
