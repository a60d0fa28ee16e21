/*
 * A PrizeLock that runs from "wait" through "opening" to "open". Using the key on "area", or
 * tapping a key already in place, starts the key's clip, and the callback given to armPart opens
 * the lock. The head and its "secret" clip work apart from these states.
 */
#include "g6_r3_top.h"

namespace game::level6 {

namespace {
const PrizeSetup kSetup{"", "g6_flower", "g6_r3_top_02"};
}

g6_r3_top::g6_r3_top(const rt::ClipInit& init) : PrizeLock(init, kSetup) {
    onState("wait", [this] {
        show("g6_flower", false);
        armPart("g6_key1", [this] {
            // The state is checked because a key that merely rests in the lock must not open it.
            if (inState({"opening"})) setState("open");
        });
        showWhileUsed({{"g6_key1", "g6_key1"}});
        if (rt::MovieClip* secret = clip("secret")) {
            secret->gotoAndStop(1);
            // Stopping at the last frame keeps the clip from looping; a later tap on the head
            // plays it again from frame 1.
            secret->addFrameScript(secret->totalFrames(), *this, [secret] { secret->stop(); });
        }
    });
    onState("opening", [this] {
        show("g6_key1", true);
        if (rt::MovieClip* key = clip("g6_key1")) key->gotoAndPlay(1);
    });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r3_top::needs() {
    rt::Needs n = needsOf(kSetup);
    n.child("area").child("g6_key1").child("secret").child("head");
    return n;
}

void g6_r3_top::onOtherTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        if (useSelected("g6_key1", {}, "g6_r3_top_01")) setState("opening");
    } else if (name == "g6_key1") {
        setState("opening");
    } else if (name == "head") {
        if (rt::MovieClip* secret = clip("secret")) secret->gotoAndPlay(1);
    }
}

}  // namespace game::level6
