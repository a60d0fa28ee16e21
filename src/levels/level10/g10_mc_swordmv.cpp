/*
 * Rests on frame 1; once played as far as kLifted, it makes brickmv visible in the separate view
 * r4brick1.
 */
#include "g10_mc_swordmv.h"

#include "SceneViews.h"

namespace game::level10 {

g10_mc_swordmv::g10_mc_swordmv(const rt::ClipInit& init) : View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kLifted, *this, [this] {
        if (rt::DisplayObject* hole = inSceneView(_r, "r4brick1", "brickmv")) hole->visible = true;
    });
}

}  // namespace game::level10
