/*
 * Feeds taps on four spots into testData, which tells when the presses match its sequence; the
 * view then enters open and offers g4_star unless already found.
 */
#include "g4_r4_wb.h"

#include "levels/common/PressButtons.h"

namespace game::level4 {

rt::Needs g4_r4_wb::needs() {
    rt::Needs n;
    n.child("g4_star").label("open");
    for (const char* s : kSpots) n.child(s);
    return n;
}

g4_r4_wb::g4_r4_wb(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        // Setting alpha leaves the visible flag alone, as the spots must still take taps.
        for (const char* s : kSpots)
            if (rt::DisplayObject* spot = child(s)) spot->alpha = 0;
    });
    onState("open", [this] { enterOpen(); });
    setState("wait");
    hookTaps();
}

void g4_r4_wb::onTap(const std::string& name, rt::Event&) {
    if (name == "g4_star") return void(pick("g4_star", "g4_r4_wb_01"));
    // Once open, presses no longer reach testData, so the box cannot open again.
    if (!inState({"wait"})) return;
    for (const char* s : kSpots) {
        if (name != s) continue;
        common::PressButtons::flash(*this, name, kFlashMs);
        // The direction is the part of the spot's name after its underscore.
        if (testData.press(name.substr(name.find('_') + 1))) setState("open");
        return;
    }
}

void g4_r4_wb::enterOpen() {
    sound("bgm_ok");
    gotoAndStop("open");
    show("g4_star", !found("g4_star"));
}

}  // namespace game::level4
