/*
 * Sets up a Socket for g10_tkey with area2 as its opener, and has the figures in the view r2wyuan
 * play when its own timeline reaches kFiguresPlay.
 */
#include "g10_mc_tkeyon.h"

#include "SceneViews.h"

namespace game::level10 {

common::SocketSetup g10_mc_tkeyon::setup() {
    return {.item = "g10_tkey", .useText = 1026, .missingText = 1025, .area = "area1", .opener = "area2",
            .ready = 2, .openFrom = 3, .opened = kPressEnd};
}

rt::Needs g10_mc_tkeyon::needs() { return needsOf(setup()).child("area2").atLeast(kFiguresPlay); }

g10_mc_tkeyon::g10_mc_tkeyon(const rt::ClipInit& init) : Socket(init, setup()) {
    addFrameScript(kFiguresPlay, *this, [this] { playFigures(); });
    begin();
}

// Going back to ready lets area2 be pressed again.
void g10_mc_tkeyon::onOpened() { setState("ready"); }

void g10_mc_tkeyon::playFigures() {
    // A figure that isn't there, or is no MovieClip, is skipped; playing one adds nothing to the
    // press record.
    for (int k = 1; k <= kFigures; ++k)
        if (auto* figure = dynamic_cast<rt::MovieClip*>(inSceneView(_r, "r2wyuan", "s" + std::to_string(k))))
            figure->gotoAndPlay(2);
}

}  // namespace game::level10
