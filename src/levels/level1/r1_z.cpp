#include "r1_z.h"

namespace game::level1 {

r1_z::r1_z(const rt::ClipInit& init) : View(init) {
    setState("wait");
    hookTaps();
}

void r1_z::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        gotoAndStop(1);
        show("area", !used("g1_key1"));
        show("g1_lx", false);
    } else if (s == "opened") {
        gotoAndStop(2);
        show("area", false);
        show("g1_lx", !found("g1_lx"));
    }
}

void r1_z::onTap(const std::string& name, rt::Event&) {
    if (name == "g1_lx") {
        pick("g1_lx", 8);
    } else if (state_ != "wait") {
        return;
    } else if (name == "area") {
        if (useSelected("g1_key1", 17, 42)) setState("opened");
    } else if (used("g1_key1")) {
        setState("opened");  // the key went in on an earlier visit
    }
}

}  // namespace game::level1
