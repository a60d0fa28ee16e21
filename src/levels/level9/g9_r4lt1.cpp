/*
 * The lantern rests on frame 1 until the crystal is used, then plays from frame 2 to its lit frame
 * and stops; once used, later visits jump there directly.
 */
#include "g9_r4lt1.h"

#include "runtime/TextField.h"

namespace game::level9 {

rt::Needs g9_r4lt1::needs() { return rt::Needs().child("area1").child("pwd1/tt").atLeast(kLit); }

g9_r4lt1::g9_r4lt1(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] {
        if (used("g9_crstal")) return gotoAndStop(kLit);
        stop();
    });
    // Both ways in meet on this frame, so the code text is filled in here and nowhere else.
    addFrameScript(kLit, *this, [this] {
        showCode();
        stop();
    });
    hookTaps();
}

void g9_r4lt1::showCode() {
    const Level9Fields& f = fields();
    auto* pwd = childAs<rt::Container>("pwd1");
    // The four fields are joined as text in order, not added: whole values 1, 0, 4 and 2 read
    // 1042.
    if (auto* t = pwd ? pwd->childAs<rt::TextField>("tt") : nullptr)
        t->text = std::to_string(f.g9_box_p1) + std::to_string(f.g9_box_p2) + std::to_string(f.g9_box_p3) +
                  std::to_string(f.g9_box_p4);
}

// An empty lantern says nothing: the crystal is the only thing it takes.
void g9_r4lt1::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1 && useSelected("g9_crstal", {}, {})) gotoAndPlay(2);
}

}  // namespace game::level9
