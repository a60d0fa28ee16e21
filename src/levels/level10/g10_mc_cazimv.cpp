#include "g10_mc_cazimv.h"

#include "SceneViews.h"

namespace game::level10 {

g10_mc_cazimv::g10_mc_cazimv(const rt::ClipInit& init) : View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kTakes, *this, [this] { takePaper(); });
    addFrameScript(kEnd, *this, [this] { stop(); });
}

// The picture that flies is the bed's own paper.
void g10_mc_cazimv::takePaper() {
    rt::DisplayObject* paper = inSceneView(_r, "r2bed", "g10_paper");
    if (!paper || !paper->visible || found("g10_paper") || !bar()) return;
    bar()->pickItem(*paper, 1038);
}

}  // namespace game::level10
