#include "r2_p_down.h"

namespace game::level1 {

r2_p_down::r2_p_down(const rt::ClipInit& init) : View(init) {
    stop();
    setState("wait");
    hookTaps();
}

void r2_p_down::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        show("p_op", false);
        show("g1_lasou", false);
        show("area", !used("g1_sword"));
    } else if (s == "opened") {
        show("area", false);
        show("p_op", true);
        show("g1_lasou", !found("g1_lasou"));
    }
}

void r2_p_down::onTap(const std::string& name, rt::Event&) {
    if (name == "g1_lasou") {
        pick("g1_lasou", 14);
    } else if (state_ != "wait") {
        return;
    } else if (name == "area") {
        if (useSelected("g1_sword", 24, 48)) setState("opened");
    } else if (used("g1_sword")) {
        setState("opened");  // pried open on an earlier visit
    }
}

}  // namespace game::level1
