/*
 * Shows the block until it is found. A tap picks it only when useSelected() succeeds, so a failed
 * use leaves it in the wall.
 */
#include "g7_r2_wallbrick.h"

namespace game::level7 {

g7_r2_wallbrick::g7_r2_wallbrick(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] { show("g7_btn", !found("g7_btn")); });
    setState("wait");
    hookTaps();
}

void g7_r2_wallbrick::onTap(const std::string& name, rt::Event&) {
    if (name != "g7_btn") return;
    if (useSelected("g7_chisel", {}, "g7_r2_wallbrick_02")) pick("g7_btn", "g7_r2_wallbrick_01");
}

}  // namespace game::level7
