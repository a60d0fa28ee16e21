/*
 * Keeps the basin on frame 1 until the stones are found; a later visit then goes on to frame 2,
 * where they are hidden.
 */
#include "g10_r2tong.h"

namespace game::level10 {

g10_r2tong::g10_r2tong(const rt::ClipInit& init) : View(init) {
    addFrameScript(1, *this, [this] {
        if (found("g10_steye")) gotoAndStop(2);
        else stop();
    });
    addFrameScript(2, *this, [this] {
        stop();
        show("g10_steye", !found("g10_steye"));
    });
    hookTaps();
}

void g10_r2tong::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1) {
        if (!useSelected("g10_bowl", 1003, 1002)) return;
        if (rt::MovieClip* bowl = clip("bowlmv")) bowl->gotoAndPlay(2);
        sound("bgm_ok");
    } else if (name == "g10_steye") {
        // Asks whether the bowl was used, not which frame shows, so the stones need no second use
        // of it.
        if (used("g10_bowl")) pick("g10_steye", 1004);
        else say(1002);
    }
}

}  // namespace game::level10
