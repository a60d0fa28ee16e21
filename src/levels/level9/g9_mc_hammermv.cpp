/*
 * Links the hammer to the wall: the swing started by g9_r3wall reaches kStrikes and plays "r3wall"
 * from frame 2.
 */
#include "g9_mc_hammermv.h"

namespace game::level9 {

g9_mc_hammermv::g9_mc_hammermv(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kStrikes, *this, [this] {
        if (rt::MovieClip* wall = inScene("r3wall")) wall->gotoAndPlay(2);
    });
}

}  // namespace game::level9
