/*
 * Extends the Socket with two more states: after opened, area3 leads to wheels, where taps turn
 * four digits, and a matching code leads to open, where g5_stoneblock can be taken. The digits and
 * the code both live in Level5Fields, so the wheels keep their places between visits.
 */
#include "g5_r4gin.h"

#include "Level5Fields.h"
#include "runtime/App.h"
#include "runtime/TextField.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_turnhandle";
    s.useText = 523;
    s.missingText = 528;
    s.area = "area1";
    s.opener = "area2";
    s.ready = 2;
    s.openFrom = 3;
    s.opened = g5_r4gin::kRaised;
    return s;
}
// Turns a zero-based index into a child name: 0 gives p1 and 3 gives p4.
std::string wheel(size_t k) { return "p" + std::to_string(k + 1); }
}  // namespace

rt::Needs g5_r4gin::needs() {
    rt::Needs n = needsOf(design()).child("area3").child("g5_stoneblock").atLeast(kOpen);
    for (size_t k = 0; k < 4; ++k) n.child(wheel(k) + "/tt");
    return n;
}

g5_r4gin::g5_r4gin(const rt::ClipInit& init) : Socket(init, design()) {
    // Both states and the frame script are registered before begin() starts the socket.
    onState("wheels", [this] { enterWheels(); });
    onState("open", [this] { enterOpen(); });
    addFrameScript(kWheelsUp, *this, [this] { showWheels(); });
    begin();
}

// Returns pointers into the run's fields, so a turn made through them is kept without copying
// back.
std::array<int*, 4> g5_r4gin::wheels() {
    Level5Fields& f = run<Level5Fields>();
    return {&f.g5_pp1, &f.g5_pp2, &f.g5_pp3, &f.g5_pp4};
}

std::array<int, 4> g5_r4gin::code() {
    const Level5Fields& f = run<Level5Fields>();
    return {f.g5_p1, f.g5_p2, f.g5_p3, f.g5_p4};
}

// Safe to repeat; it writes the kept digits into the text fields and makes a tap on a digit count
// as a tap on its wheel.
void g5_r4gin::showWheels() {
    std::array<int*, 4> at = wheels();
    for (size_t k = 0; k < at.size(); ++k) {
        auto* w = childAs<rt::Container>(wheel(k));
        if (auto* t = w ? w->childAs<rt::TextField>("tt") : nullptr) t->text = std::to_string(*at[k]);
        if (w) w->mouseChildren = false;
    }
}

void g5_r4gin::enterWheels() {
    gotoAndStop(kWheels);
    std::array<int, 4> c = code();
    app().trace(std::to_string(c[0]) + " | " + std::to_string(c[1]) + " | " + std::to_string(c[2]) + " | " +
                std::to_string(c[3]));
    showWheels();
    // Polling starts only in this state, so digits already at the code from earlier open the
    // drawer at the first check, without a turn.
    poll(kCheckMs, [this] { check(); });
}

void g5_r4gin::enterOpen() {
    gotoAndStop(kOpen);
    // The digits are written again after the move to this frame, so they still show the code that
    // was entered.
    showWheels();
    show("g5_stoneblock", !found("g5_stoneblock"));
}

void g5_r4gin::onOtherTap(const std::string& name, rt::Event&) {
    // Only a drawer that has finished opening reacts to area3; from then on the wheels accept
    // taps.
    if (name == "area3" && inState({"opened"})) return setState("wheels");
    if (name == "g5_stoneblock" && inState({"open"})) {
        pick("g5_stoneblock", 501);
        return;
    }
    int k = numbered(name, "p", 1, 4);
    if (k == 0 || !inState({"wheels"})) return;
    // A wheel shows 0 only until its first turn, then runs 1 to 9.
    int& at = *wheels()[static_cast<size_t>(k - 1)];
    // The first turn takes 0 to 1, and 9 goes back to 1, so 0 never returns.
    at = at % 9 + 1;
    showWheels();
}

// One wrong digit ends the check quietly, and the poll tries again later.
void g5_r4gin::check() {
    std::array<int*, 4> at = wheels();
    std::array<int, 4> c = code();
    for (size_t k = 0; k < at.size(); ++k)
        if (*at[k] != c[k]) return;
    sound("puz_pass2");
    // Stopped before the state changes, so the open state is entered once and the sound does not
    // repeat.
    stopPoll();
    say(524);
    setState("open");
}

}  // namespace game::level5
