#include "g10_mc_r1boxgai.h"

#include "SceneViews.h"

namespace game::level10 {

g10_mc_r1boxgai::g10_mc_r1boxgai(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    hookTaps();
}

// Only the label changes: the way back and the arrows stay those of the box,
// so the down arrow leads straight back to the room.
void g10_mc_r1boxgai::onTap(const std::string& name, rt::Event&) {
    if (name != "area3") return;
    if (rt::MovieClip* scene = scene10(_r)) scene->gotoAndStop("r1boxin");
}

}  // namespace game::level10
