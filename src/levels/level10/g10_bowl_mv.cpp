/*
 * Rests on frame 1; once played as far as kCaught, it sets the separate view r2tong to frame 2.
 */
#include "g10_bowl_mv.h"

#include "SceneViews.h"

namespace game::level10 {

g10_bowl_mv::g10_bowl_mv(const rt::ClipInit& init) : View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kCaught, *this, [this] {
        if (rt::MovieClip* basin = sceneView(_r, "r2tong")) basin->gotoAndStop(2);
    });
}

}  // namespace game::level10
