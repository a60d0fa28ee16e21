/*
 * Moves through closed, pulled and open, each with its own frame. Construction picks only between
 * the first two, so a drawer opened on an earlier visit starts at pulled again and needs another
 * tap.
 */
#include "g5_r1deskdown.h"

namespace game::level5 {

g5_r1deskdown::g5_r1deskdown(const rt::ClipInit& init) : View(init) {
    stop();
    onState("closed", [this] { gotoAndStop(1); });
    onState("pulled", [this] { gotoAndStop(2); });
    onState("open", [this] {
        gotoAndStop(3);
        show("g5_doorkey", !found("g5_doorkey"));
    });
    setState(used("g5_crowbar") ? "pulled" : "closed");
    hookTaps();
}

void g5_r1deskdown::onTap(const std::string& name, rt::Event&) {
    if (name == "area2" && inState({"pulled"})) setState("open");
    else if (name == "g5_doorkey" && inState({"open"})) pick("g5_doorkey", 505);
}

}  // namespace game::level5
