/*
 * A tap on area1 moves to frame 2, and no tap moves back.
 */
#include "g5_r2top.h"

namespace game::level5 {

g5_r2top::g5_r2top(const rt::ClipInit& init) : View(init) {
    stop();
    hookTaps();
}

void g5_r2top::onTap(const std::string& name, rt::Event&) {
    if (name == "area1") gotoAndStop(2);
}

}  // namespace game::level5
