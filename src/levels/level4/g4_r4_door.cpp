/*
 * Mounts two items on a door and reveals g4_suozi. The used() flags decide which parts show, and
 * showParts() reruns after each placement, swapping a tap area for its mounted part. turnHandle()
 * starts the handle clip, and raiseDoor(), armed on that clip, plays the door.
 */
#include "g4_r4_door.h"

namespace game::level4 {

rt::Needs g4_r4_door::needs() {
    return rt::Needs().child("handle").child("area_handle").child("door").child("door_inner").child("area_chain").child(
        "g4_suozi");
}

g4_r4_door::g4_r4_door(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        showParts();
        armPart("handle", [this] { raiseDoor(); });
        armPart("door", [] {});
        showPrizeIf(used("g4_handle") && used("g4_chain"));
    });
    setState("wait");
    hookTaps();
}

void g4_r4_door::showParts() {
    bool handle = used("g4_handle"), chain = used("g4_chain");
    show("handle", handle);
    show("area_handle", !handle);
    show("door", chain);
    show("door_inner", chain);
    show("area_chain", !chain);
}

// A prize already found stays hidden whatever the caller passes, so no path can offer it twice.
void g4_r4_door::showPrizeIf(bool ready) { show("g4_suozi", ready && !found("g4_suozi")); }

void g4_r4_door::onTap(const std::string& name, rt::Event&) {
    if (name == "g4_suozi") pick("g4_suozi", "g4_r4_door_03");
    else if (name == "area_handle") placeHandle();
    else if (name == "area_chain") placeChain();
    else if (name == "handle") turnHandle();
}

void g4_r4_door::placeHandle() {
    if (!useSelected("g4_handle", {}, "g4_r4_door_01")) return;
    showParts();
}

// With the handle already in, both items are now placed and the prize can show; in the other order
// it waits for turnHandle().
void g4_r4_door::placeChain() {
    if (!useSelected("g4_chain", {}, "g4_r4_door_02")) return;
    showParts();
    if (used("g4_handle")) showPrizeIf(true);
}

void g4_r4_door::raiseDoor() {
    if (rt::MovieClip* door = clip("door")) door->play();
    sound("door_op4");
}

// The handle turns once; at its end the door rises and stays up.
void g4_r4_door::turnHandle() {
    rt::DisplayObject* door = child("door");
    rt::MovieClip* handle = clip("handle");
    if (!door || !door->visible || !handle) return;
    handle->mouseEnabled = false;
    handle->play();
    showPrizeIf(true);
}

}  // namespace game::level4
