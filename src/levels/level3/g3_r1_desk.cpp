/*
 * Opens the desk on a completed order of star presses. onTap passes a star's name to onStar, which
 * plays the star and adds the name to presses_; on a match the view goes to the open state, where
 * the key can be picked. A tap on right leads to the state of that name.
 */
#include "g3_r1_desk.h"

#include "levels/common/PressButtons.h"

namespace game::level3 {

rt::Needs g3_r1_desk::needs() { return rt::Needs().child("g3_doorkey").label("open").label("right"); }

g3_r1_desk::g3_r1_desk(const rt::ClipInit& init) : View(init) {
    stop();
    declareStates();
    setState("wait");
    hookTaps();
}

// Every state rests the stars, which each frame builds anew.
void g3_r1_desk::declareStates() {
    onState("wait", [this] {
        gotoAndStop(1);
        restStars();
    });
    onState("open", [this] {
        gotoAndStop("open");
        show("g3_doorkey", !found("g3_doorkey"));
        restStars();
    });
    onState("right", [this] {
        gotoAndStop("right");
        restStars();
    });
}

void g3_r1_desk::restStars() {
    for (const char* n : kStars) common::PressButtons::rest(*this, clip(n));
}

void g3_r1_desk::onStar(const std::string& name) {
    // With the key already found, a star neither plays nor counts, so the desk is not opened a
    // second time.
    if (found("g3_doorkey")) return;
    rt::MovieClip* star = clip(name);
    common::PressButtons::playOnce(star);
    if (!presses_.press(name)) return;
    // The last star lights like the others before the desk opens.
    laterOnce("open", common::PressButtons::pressMs(star), [this] {
        sound("puz_pass1");
        setState("open");
    });
}

// Only the names in kStars reach presses_, so taps on other children cannot disturb the order.
bool g3_r1_desk::isStar(const std::string& name) {
    for (const char* star : kStars)
        if (name == star) return true;
    return false;
}

void g3_r1_desk::onTap(const std::string& name, rt::Event&) {
    if (isStar(name)) onStar(name);
    else if (name == "right") setState("right");
    else if (name == "g3_doorkey") pick("g3_doorkey", "g3_r1_desk_01");
}

}  // namespace game::level3
