/*
 * Compares the wheels with a code from the store and moves through the states "wait", "open" and
 * "opened". Taps turn a wheel, turn() tests the reading, and a match leads to "open" after a
 * delay. The stored flag decides on entry whether "wait" passes straight on to "opened".
 */
#include "g7_r1_snake.h"

#include "Level7Store.h"

namespace game::level7 {

g7_r1_snake::g7_r1_snake(const rt::ClipInit& init) : View(init), numbers(Level7Store::wheelsCode(_r)) {
    stop();
    // Without a panel wheels_ stays empty, so enterWait() and onTap() test it before use.
    if (auto* panel = childAs<rt::Container>("panel"))
        wheels_.emplace(*panel, _r, Level7Store::kWheelPrefix, std::vector<std::string>{"n1", "n2", "n3", "n4"});
    addFrameScript(totalFrames(), [this] { stop(); });
    onState("wait", [this] { enterWait(); });
    onState("open", [this] { enterOpen(); });
    onState("opened", [this] {
        gotoAndStop(totalFrames());
        show("g7_stongarrow", !found("g7_stongarrow"));
    });
    // Entering "wait" runs enterWait() at once, so the handlers and the wheels must be in place
    // before this.
    setState("wait");
    hookTaps();
}

rt::Needs g7_r1_snake::needs() {
    rt::Needs n;
    n.child("area").child("panel/close").child("g7_stongarrow").label("open");
    for (const char* w : {"panel/n1/num", "panel/n2/num", "panel/n3/num", "panel/n4/num"}) n.child(w);
    return n;
}

void g7_r1_snake::enterWait() {
    gotoAndStop(1);
    show("panel", false);
    // The flag is tested before the wheels, so a lock already solved goes to its last frame and
    // does not replay the opening.
    if (Level7Store::flag(_r, Level7Store::kSnakeSolved)) return setState("opened");
    if (!wheels_) return;
    wheels_->restore();
    if (wheels_->reads(numbers)) setState("open");
}

void g7_r1_snake::enterOpen() {
    sound("bgm_ok");
    Level7Store::setFlag(_r, Level7Store::kSnakeSolved);
    show("panel", false);
    gotoAndPlay("open");
    show("g7_stongarrow", !found("g7_stongarrow"));
}

// Each match starts its own delay, as further turns do not cancel one; the
// first to run opens the lock and the others find it open.
void g7_r1_snake::turn(const std::string& wheel) {
    // No test for empty wheels_ here: onTap() calls this only after checking it.
    wheels_->turn(wheel);
    if (!wheels_->reads(numbers)) return;
    laterBeyond(
        kOpenDelayMs,
        [this] {
            if (inState({"wait"})) setState("open");
        },
        [](MainGame& root) { Level7Store::solve(&root, Level7Store::kSnakeSolved, "bgm_ok"); });
}

void g7_r1_snake::onTap(const std::string& name, rt::Event&) {
    if (name == "area") show("panel", true);
    else if (name == "close") show("panel", false);
    else if (name == "g7_stongarrow") pick("g7_stongarrow", "g7_r1_snake_01");
    else if (wheels_ && wheels_->indexOf(name) >= 0 && inState({"wait"})) turn(name);
}

}  // namespace game::level7
