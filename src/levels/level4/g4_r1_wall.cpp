/*
 * Turns taps on four rings into arithmetic on the number shown in numbox. That text is the only
 * store of the current value: onTap() reads it, applies step(), writes it back and compares it
 * with resultData. A match schedules the opening, which checks the state and the number again when
 * it comes.
 */
#include "g4_r1_wall.h"

#include <cstdlib>

#include "runtime/TextField.h"

namespace game::level4 {

namespace {
constexpr const char* kRings[] = {"ring_1", "ring_2", "ring_3", "ring_4"};
constexpr double kRingStart[] = {-90, 0, 90, 180};
}  // namespace

rt::Needs g4_r1_wall::needs() {
    return rt::Needs().child("numbox").child("ring_1").child("ring_2").child("ring_3").child("ring_4").label("opened");
}

g4_r1_wall::g4_r1_wall(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        for (int k = 0; k < 4; ++k)
            if (rt::MovieClip* r = clip(kRings[k])) {
                // With its children out of play the ring itself is the target of a tap, so onTap()
                // gets a name that step() knows.
                r->mouseChildren = false;
                r->rotation = kRingStart[k];
            }
    });
    onState("opened", [this] { enterOpened(); });
    setState("wait");
    hookTaps();
}

int g4_r1_wall::step(int n, const std::string& tapped) {
    if (tapped == "ring_1") n += 2;
    else if (tapped == "ring_2") n /= 2;
    else if (tapped == "ring_3") n -= 2;
    else if (tapped == "ring_4") n *= 2;
    // Results below 100 also become 100: 150 halved is 75 and gives 100, just as 600 doubled is
    // 1200 and gives 100. Halving drops the remainder, so 523 becomes 261.
    return n < 100 || n > 999 ? 100 : n;
}

int g4_r1_wall::number() const {
    auto* t = childAs<rt::TextField>("numbox");
    return t ? std::atoi(t->text.c_str()) : 0;
}

void g4_r1_wall::onTap(const std::string& name, rt::Event&) {
    auto* box = childAs<rt::TextField>("numbox");
    if (!box || currentFrame() != 1 || !inState({"wait"})) return;
    int n = step(number(), name);
    // Compares only the part before the underscore, so ring_3 yields "ring" and turns by 45
    // degrees; a name with no underscore is compared whole.
    if (name.compare(0, name.find('_'), "ring") == 0)
        if (rt::DisplayObject* r = child(name)) r->rotation += kRingStep;
    box->text = std::to_string(n);
    if (n != resultData) return;
    laterOnce("open", kOpenDelayMs, [this] {
        if (inState({"wait"}) && number() == resultData) setState("opened");
    });
}

void g4_r1_wall::enterOpened() {
    sound("puz_pass1");
    gotoAndStop("opened");
    mouseEnabled = false;
    mouseChildren = false;
}

}  // namespace game::level4
