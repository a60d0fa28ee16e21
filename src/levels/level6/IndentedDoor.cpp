/*
 * Runs a door from "wait" through "ready" to "opening", all driven by the DoorSetup it is given. A
 * tap on the area with the right item leads to "ready" and, after a delay, to "opening", which
 * plays the clip to its last frame. Each entry to "wait" reads afresh whether the item was used
 * and the prize found, so a rebuilt view picks up from there.
 */
#include "IndentedDoor.h"

namespace game::level6 {

IndentedDoor::IndentedDoor(const rt::ClipInit& init, DoorSetup setup) : View(init), setup_(std::move(setup)) {
    stop();
    onState("wait", [this] { enterWait(); });
    onState("ready", [this] { enterReady(); });
    onState("opening", [this] { enterOpening(); });
}

rt::Needs IndentedDoor::needsOf(const DoorSetup& s) {
    rt::Needs n;
    n.child("area").child("door/" + s.indentation).child(s.prize).atLeast(2);
    return n;
}

// Entering "wait" calls the virtual onWait(). Called from the base constructor, that would reach
// only the empty base version, so the derived constructor has to call begin() itself.
void IndentedDoor::begin() {
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    setState("wait");
    hookTaps();
}

void IndentedDoor::enterWait() {
    bool in = used(setup_.item);
    fill(in);
    show(setup_.prize, !found(setup_.prize));
    if (!setup_.spotStays) {
        show("area", !in);
        // With its children out of play, a tap on one of the door's parts counts as a tap on
        // "door", the name onTap() looks for.
        if (rt::Container* d = door()) d->mouseChildren = !in;
    }
    onWait();
}

void IndentedDoor::enterReady() {
    fill(true);
    if (setup_.spotStays) return;
    if (rt::Container* d = door()) d->mouseChildren = false;
    show("area", false);
}

void IndentedDoor::enterOpening() {
    if (!setup_.openSound.empty()) sound(setup_.openSound);
    if (currentFrame() < totalFrames()) play();  // an open door stays open
}

// The hollow is the item's own picture, drawn subtracted until it is filled.
void IndentedDoor::fill(bool filled) {
    rt::Container* d = door();
    if (rt::DisplayObject* hollow = d ? d->child(setup_.indentation) : nullptr)
        hollow->blend = filled ? rt::BlendMode::Normal : rt::BlendMode::Subtract;
}

void IndentedDoor::onTap(const std::string& name, rt::Event&) {
    if (name == setup_.prize) {
        pick(setup_.prize, setup_.prizeText);
    } else if (name == "area") {
        if (!useSelected(setup_.item, {}, setup_.missingText)) return;
        setState("ready");
        // The name is copied because the second callback gets only the root and must not reach
        // into this view, which may be gone by then.
        std::string s = setup_.openSound;
        laterBeyond(kOpenDelayMs, [this] { setState("opening"); }, [s](MainGame& root) {
            if (!s.empty()) root.playmusic(s);
        });
    } else if (name == "door" && used(setup_.item)) {
        setState("opening");
    }
}

}  // namespace game::level6
