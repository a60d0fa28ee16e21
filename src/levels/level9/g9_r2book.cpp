/*
 * Runs the bookshelf: the selected g9_zz shows the carved piece, and a tap on that piece moves to
 * frame 2, where taps are ignored. The piece is restored from its used state, while the moved
 * shelf is not recorded.
 */
#include "g9_r2book.h"

namespace game::level9 {

rt::Needs g9_r2book::needs() { return rt::Needs().child("zarea").child("zz").atLeast(2); }

g9_r2book::g9_r2book(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] {
        stop();
        show("zz", used("g9_zz"));
    });
    addFrameScript(2, *this, [this] { stop(); });
    hookTaps();
}

void g9_r2book::onTap(const std::string& name, rt::Event&) {
    if (currentFrame() != 1) return;
    if (name == "zarea") {
        if (useSelected("g9_zz", 917, {})) show("zz", true);
    } else if (name == "zz") {
        gotoAndStop(2);
    }
}

}  // namespace game::level9
