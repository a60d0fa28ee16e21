/*
 * Turns a one-time socket into a button that can be pressed again: a press plays frames 3 to 20,
 * and onOpened() then sets the state back to ready.
 */
#include "g10_szblockOn.h"

#include "SceneViews.h"

namespace game::level10 {

common::SocketSetup g10_szblockOn::setup() {
    return {.item = "g10_szblock", .useText = 1022, .missingText = 1021, .area = "area1", .opener = "area2",
            .ready = 2, .openFrom = 3, .opened = kPressEnd};
}

rt::Needs g10_szblockOn::needs() { return needsOf(setup()).child("area2").atLeast(kLidShows); }

g10_szblockOn::g10_szblockOn(const rt::ClipInit& init) : Socket(init, setup()) {
    addFrameScript(kLidShows, *this, [this] {
        say(1023);
        // The lid belongs to another view, whose constructor hides it, so it is looked up at each
        // press.
        if (rt::DisplayObject* lid = inSceneView(_r, "r1box", "boxgai")) lid->visible = true;
    });
    begin();
}

// The press is over: the button stands ready for the next one.
void g10_szblockOn::onOpened() { setState("ready"); }

}  // namespace game::level10
