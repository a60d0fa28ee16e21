/*
 * Reaches the button in two steps: the pyramid is set in the socket, then a tap plays its clip,
 * and the callback given to armPart reveals the button nested inside it. The button is looked up
 * through the pyramid each time, never held.
 */
#include "g6_r3_zu.h"

namespace game::level6 {

g6_r3_zu::g6_r3_zu(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        armPart("pyramid", [this] {
            if (rt::DisplayObject* b = button()) b->visible = !found("g6_a");
        });
        showWhileUsed({{"pyramid", "g6_pyramid"}});
    });
    onState("ready", [this] { show("pyramid", true); });
    onState("opening", [this] {
        if (rt::MovieClip* p = clip("pyramid")) p->play();
    });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r3_zu::needs() {
    rt::Needs n;
    n.child("area").child("pyramid").child("pyramid/g6_a");
    return n;
}

rt::DisplayObject* g6_r3_zu::button() const {
    auto* p = childAs<rt::Container>("pyramid");
    return p ? p->child("g6_a") : nullptr;
}

void g6_r3_zu::onTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        if (useSelected("g6_pyramid", {}, "g6_r3_zu_01")) setState("ready");
    } else if (name == "pyramid" && inState({"wait", "ready"})) {
        setState("opening");
    } else if (name == "g6_a") {
        rt::DisplayObject* b = button();
        if (b && b->visible && bar()) bar()->pickItem(*b, "g6_r3_zu_02");
    }
}

}  // namespace game::level6
