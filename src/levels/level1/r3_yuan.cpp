#include "r3_yuan.h"

namespace game::level1 {

r3_yuan::r3_yuan(const rt::ClipInit& init) : View(init) {
    stop();
    armPart("g1_yuan", [this] { setState("opened"); });
    armPart("g1_sword", [] {});
    setState("wait");
    hookTaps();
}

// The sword stays out of sight until the disk turns: a sword already taken
// must not show in the niche.
void r3_yuan::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        show("g1_sword", false);
        show("g1_yuan", used("g1_yuan"));
        show("area", !used("g1_yuan"));
    } else if (s == "ready") {
        show("g1_yuan", true);
        show("area", false);
    } else if (s == "opening") {
        rt::MovieClip* disk = clip("g1_yuan");
        disk->mouseEnabled = false;
        disk->play();
        if (rt::MovieClip* sword = clip("g1_sword"); sword && !found("g1_sword")) {
            sword->visible = true;
            sword->play();
        }
    } else if (s == "opened") {
        show("g1_sword", !found("g1_sword"));
    }
}

void r3_yuan::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (useSelected("g1_yuan", 23, 47)) setState("ready");
    } else if (name == "g1_yuan" && (state_ == "wait" || state_ == "ready")) {
        setState("opening");
    } else if (name == "g1_sword") {
        pick("g1_sword", 10);
    }
}

}  // namespace game::level1
