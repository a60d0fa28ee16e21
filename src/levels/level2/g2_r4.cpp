/*
 * Runs the exit: g2_doorkey swaps area1 for doorop, and a tap on doorop leaves the level. The
 * door's state comes from used(), so it is still open on a later visit.
 */
#include "g2_r4.h"

namespace game::level2 {

rt::Needs g2_r4::needs() { return rt::Needs().child("area1").child("doorop").child("g2_butterfly"); }

g2_r4::g2_r4(const rt::ClipInit& init) : Level2View(init) {
    stop();
    show("g2_butterfly", !found("g2_butterfly"));
    bool open = used("g2_doorkey");
    show("area1", !open);
    show("doorop", open);
    hookTaps();
}

void g2_r4::onTap(const std::string& name, rt::Event&) {
    if (name == "area1") {
        if (!useSelected("g2_doorkey", 233, 232)) return;
        show("doorop", true);
        show("area1", false);
        sound("door_op2");
    } else if (name == "doorop" && _r) {
        // A missing bar or paper does not hold up the exit.
        if (ItemsBar* b = bar()) {
            if (ItemMc* paper = b->item("g2_paper")) paper->visible = false;
        }
        _r->nextlevel();
    }
}

}  // namespace game::level2
