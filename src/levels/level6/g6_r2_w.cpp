/*
 * Turns a relief aside once the leaf is placed: "opening" plays the clip, and its last frame
 * enters "open", where the base shows the key. A later visit finds the leaf used and goes from
 * "wait" straight to "open".
 */
#include "g6_r2_w.h"

namespace game::level6 {

namespace {
const PrizeSetup kSetup{"puz_pass2", "g6_key1", "g6_r2_w_02"};
}

g6_r2_w::g6_r2_w(const rt::ClipInit& init) : PrizeLock(init, kSetup) {
    onState("wait", [this] {
        if (used("g6_leaf")) {
            fillLeaf();
            setState("open");
        }
    });
    onState("opening", [this] { play(); });
    addFrameScript(totalFrames(), *this, [this] {
        if (!inState({"opening"})) return;
        stop();
        setState("open");
    });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r2_w::needs() {
    rt::Needs n = needsOf(kSetup);
    n.child("area").child("shizi/leaf").atLeast(2);
    return n;
}

// The base has set the key's visibility by now, so a key already found is left alone. Otherwise
// its clip plays once and is stopped on its last frame, where it would loop.
void g6_r2_w::onOpen() {
    rt::MovieClip* key = clip("g6_key1");
    if (!key || !key->visible) return;
    key->addFrameScript(key->totalFrames(), *this, [key] { key->stop(); });
    key->gotoAndPlay(1);
}

void g6_r2_w::onOtherTap(const std::string& name, rt::Event&) {
    // The area is not hidden after use; the state test keeps it from asking for the leaf again.
    if (name != "area" || !inState({"wait"})) return;
    if (!useSelected("g6_leaf", {}, "g6_r2_w_01")) return;
    setState("opening");
    fillLeaf();
}

void g6_r2_w::fillLeaf() {
    auto* shizi = childAs<rt::Container>("shizi");
    if (rt::DisplayObject* leaf = shizi ? shizi->child("leaf") : nullptr) leaf->blend = rt::BlendMode::Normal;
}

}  // namespace game::level6
