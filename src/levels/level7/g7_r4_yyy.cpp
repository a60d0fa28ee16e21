/*
 * A tap on a button starts a turn of its whole set, driven by a tick hook that updates the stored
 * angles and copies them to the screen. Once the set is at rest the stored angles are tested, and
 * a match opens the socket. turnedBy also decides whether a tapped name is a turning button at
 * all, since other names give an empty set.
 */
#include "g7_r4_yyy.h"

#include <cmath>

#include "levels/common/PressButtons.h"
#include "runtime/App.h"

namespace game::level7 {

common::SocketSetup g7_r4_yyy::setup() {
    return {.item = "g7_ybtn", .missingText = "g7_r4_yyy_01", .placed = "btn_top", .opener = "-",
            .prize = "g7_chisel", .prizeText = "g7_r4_yyy_02", .opened = "open", .openState = "open",
            .revisit = common::SocketSetup::Revisit::Closed, .openSound = "openlock"};
}

g7_r4_yyy::g7_r4_yyy(const rt::ClipInit& init) : Socket(init, setup()) {
    for (const char* b : kButtons) common::PressButtons::rest(*this, clip(b));  // a press plays only at a tap
    begin();
}

rt::Needs g7_r4_yyy::needs() {
    rt::Needs n = needsOf(setup());
    for (const char* b : kButtons) n.child(b);
    return n;
}

std::vector<std::string> g7_r4_yyy::turnedBy(const std::string& button) {
    if (button == "btn_left") return {"btn_left", "btn_bottom"};
    if (button == "btn_right") return {"btn_right", "btn_top", "btn_bottom"};
    if (button == "btn_top") return {"btn_top", "btn_bottom"};
    if (button == "btn_bottom") return {"btn_bottom"};
    return {};
}

// The remainder keeps the sign of degrees, so both ends need a correction: 180 + 9 = 189 becomes
// -171, and -190 becomes 170.
int g7_r4_yyy::normalised(int degrees) {
    int d = degrees % 360;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

bool g7_r4_yyy::home(const std::map<std::string, int>& a) {
    auto at = [&a](const char* b) {
        auto it = a.find(b);
        return it == a.end() ? 1 : it->second;  // 1 is no button's home
    };
    // Half a turn may be stored with either sign, as normalised leaves both ends alone, so both
    // count as home.
    int right = at("btn_right");
    return at("btn_left") == 0 && at("btn_top") == 90 && (right == 180 || right == -180) && at("btn_bottom") == -90;
}

// Every visit starts from the authored angles, as the content places the buttons.
void g7_r4_yyy::onWait() {
    ticks = 0;
    if (!symbol()) return;
    // The angles come from the symbol's placements and not from the live children, which may
    // already have been turned; a placement without a rotation counts as 0.
    for (const rt::Placement& p : symbol()->children)
        for (const char* b : kButtons)
            if (p.name == b) angles_[b] = normalised(static_cast<int>(std::lround(p.propsAt(1).rotation.value_or(0))));
    for (const auto& [b, degrees] : angles_)
        if (rt::DisplayObject* button = child(b)) button->rotation = degrees;
}

void g7_r4_yyy::onOpened() {
    for (const char* b : kButtons)
        if (rt::DisplayObject* button = child(b)) button->mouseEnabled = false;
}

bool g7_r4_yyy::topIn() {
    rt::DisplayObject* top = child("btn_top");
    return top && top->visible;
}

void g7_r4_yyy::startTurn(const std::string& button) {
    common::PressButtons::playOnce(clip(button));
    items = turnedBy(button);
    ticks = kTurn;
    mouseChildren = false;
    app().onTick(*this, "turn", [this] { tick(); });
}

// Five ticks of 9 degrees; on the sixth the buttons take taps again and are tested.
void g7_r4_yyy::tick() {
    // kTurn must be a multiple of kStep, or ticks would step past zero and the turn would never
    // end: 45, 36, 27, 18, 9, 0.
    if (ticks != 0) {
        for (const std::string& b : items) {
            angles_[b] = normalised(angles_[b] + kStep);
            if (rt::DisplayObject* button = child(b)) button->rotation = angles_[b];
        }
        ticks -= kStep;
        return;
    }
    app().offTick(*this, "turn");
    mouseChildren = true;
    if (home(angles_)) open();
}

void g7_r4_yyy::onOtherTap(const std::string& name, rt::Event&) {
    // ticks is already 0 for the short while between the last step and the test, so there it is
    // mouseChildren that keeps taps out.
    if (turnedBy(name).empty() || !topIn() || ticks != 0 || !inState({"wait", "ready"})) return;
    startTurn(name);
}

}  // namespace game::level7
