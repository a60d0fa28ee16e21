/*
 * Turns the run's left-right code into eight arrow clips and offers g8_chisel until it is found.
 * The code is read once, in the constructor, and no tap changes the arrows.
 */
#include "g8_r4_gui_bottom.h"

#include "Level8Codes.h"

namespace game::level8 {

namespace {
constexpr int kArrows = 8;
constexpr int kRight = 1, kLeft = 2;  // the arrow clips' frames
}  // namespace

g8_r4_gui_bottom::g8_r4_gui_bottom(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    if (_r) resultData = Level8Codes::leftRight(*_r);
    // Clip n1 takes entry 0 and n8 entry 7. Whatever is not "right" gets the left arrow.
    for (int k = 1; k <= kArrows; ++k)
        if (rt::MovieClip* arrow = clip("n" + std::to_string(k)))
            arrow->gotoAndStop(Level8Codes::entry(resultData, k - 1) == "right" ? kRight : kLeft);
    onState("wait", [this] { show("g8_chisel", !found("g8_chisel")); });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r4_gui_bottom::needs() {
    rt::Needs n;
    for (int k = 1; k <= kArrows; ++k) n.child("n" + std::to_string(k));
    return n.child("g8_chisel");
}

void g8_r4_gui_bottom::onTap(const std::string& name, rt::Event&) {
    if (name == "g8_chisel") pick("g8_chisel", "g8_r4_gui_bottom_01");
}

}  // namespace game::level8
