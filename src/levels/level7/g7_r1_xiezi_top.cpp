/*
 * Feeds presses of five buttons to a window that knows the order from the store, and a match sets
 * the state "open" after a delay. That state jumps to the opened picture and shows the handle
 * unless it was found before.
 */
#include "g7_r1_xiezi_top.h"

#include "Level7Store.h"
#include "levels/common/PressButtons.h"

namespace game::level7 {

g7_r1_xiezi_top::g7_r1_xiezi_top(const rt::ClipInit& init) : View(init), testData(Level7Store::fiveOrder(_r)) {
    stop();
    onState("wait", [this] { gotoAndStop(1); });
    onState("open", [this] {
        sound("success1");
        gotoAndStop("open");
        show("g7_handle", !found("g7_handle"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g7_r1_xiezi_top::needs() {
    rt::Needs n;
    for (int k = 1; k <= 5; ++k) n.child("btn_" + std::to_string(k));
    return n.child("g7_handle").label("open");
}

// The solution is not kept, so a delay still waiting when the view goes dies with it.
void g7_r1_xiezi_top::onTap(const std::string& name, rt::Event&) {
    if (name == "g7_handle") return void(pick("g7_handle", "g7_r1_xiezi_top_01"));
    int n = numbered(name, "btn_", 1, 5);
    // Once open, the buttons neither blink nor reach the window, so the opening and its sound
    // cannot start again.
    if (!n || !inState({"wait"})) return;
    common::PressButtons::blink(*this, name, kHiddenMs);
    if (testData.press(n))
        laterOnce("open", kOpenDelayMs, [this] {
            if (inState({"wait"})) setState("open");
        });
}

}  // namespace game::level7
