/*
 * Lets the dagger lift the tile: area1 takes the tap while the tile is down, and brickmv shows
 * from the start on later visits.
 */
#include "g10_r4brick.h"

namespace game::level10 {

g10_r4brick::g10_r4brick(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    hookTaps();
    bool lifted = used("g10_sword");
    show("area1", !lifted);
    show("brickmv", lifted);
}

void g10_r4brick::onTap(const std::string& name, rt::Event&) {
    if (name != "area1" || !useSelected("g10_sword", 1019, 1018)) return;
    if (rt::MovieClip* dagger = clip("swordmv")) dagger->gotoAndPlay(2);
    show("area1", false);
}

}  // namespace game::level10
