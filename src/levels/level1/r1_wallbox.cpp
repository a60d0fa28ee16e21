/*
 * Collects button presses and compares their order with resultData. A pressed button disappears,
 * so an attempt uses each button once and ends after five presses. A wrong order brings all the
 * buttons back; the right one opens the box.
 */
#include "r1_wallbox.h"

#include "runtime/App.h"

namespace game::level1 {

rt::Needs r1_wallbox::needs() {
    return rt::Needs().child("b1").child("b2").child("b3").child("b4").child("b5").child("g1_screw")
        .label("open");
}

r1_wallbox::r1_wallbox(const rt::ClipInit& init) : View(init) {
    stop();
    for (int k = 1; k <= kButtons; ++k)
        if (rt::MovieClip* b = clip("b" + std::to_string(k))) {
            b->mouseChildren = false;
            b->stop();
        }
    show("g1_screw", false);
    hookTaps();
}

void r1_wallbox::onTap(const std::string& name, rt::Event&) {
    if (name == "g1_screw") pick("g1_screw", 9);
    else if (!open_ && numbered(name, "b", 1, kButtons)) press(name);
}

void r1_wallbox::press(const std::string& name) {
    // The button is disabled at once, since it stays visible for another 60 ms and a second tap
    // would record it twice.
    if (rt::DisplayObject* b = child(name)) b->mouseEnabled = false;
    later(kHideMs, [this, name] {
        show(name, false);
        testData.push_back(name);
        // The extra 120 ms let the last button be seen to vanish before the result shows.
        if (testData.size() == resultData.size()) later(kCheckMs, [this] { check(); });
    });
}

void r1_wallbox::check() {
    bool right = testData == resultData;
    // Cleared on either result, so the next attempt starts from an empty list.
    testData.clear();
    if (!right) {
        resetButtons();
        return;
    }
    open_ = true;
    sound("puz_pass3");
    gotoAndStop("open");
    show("g1_screw", !found("g1_screw"));
}

void r1_wallbox::resetButtons() {
    for (int k = 1; k <= kButtons; ++k)
        if (rt::DisplayObject* b = child("b" + std::to_string(k))) {
            b->visible = true;
            b->mouseEnabled = true;
        }
}

}  // namespace game::level1
