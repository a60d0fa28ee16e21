/*
 * Waits at frame 1 until g5_knife is used on area1, then plays on. Reaching frame 35 sets r4f
 * inside the scene to frame 2, if both can be found.
 */
#include "g5_mc_knifeit.h"

namespace game::level5 {

g5_mc_knifeit::g5_mc_knifeit(const rt::ClipInit& init) : View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kCut, *this, [this] {
        auto* scene = _r ? _r->childAs<rt::MovieClip>("mg5") : nullptr;
        if (auto* frame = scene ? scene->childAs<rt::MovieClip>("r4f") : nullptr) frame->gotoAndStop(2);
    });
    hookTaps();
}

void g5_mc_knifeit::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1 && useSelected("g5_knife", 533, {})) gotoAndPlay(2);
}

}  // namespace game::level5
