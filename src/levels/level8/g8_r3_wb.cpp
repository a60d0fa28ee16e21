/*
 * Collects taps on eight lights and judges them only when all are lit. Each tap lights its clip,
 * makes it deaf and appends its number to testData; the eighth schedules either "open", which
 * reveals g8_yy, or darken(), which empties the list for a new try.
 */
#include "g8_r3_wb.h"

namespace game::level8 {

namespace {
constexpr double kVerdict = 200;  // ms from the eighth light to the opening or the reset
std::string lightName(int k) { return "n" + std::to_string(k); }
}  // namespace

g8_r3_wb::g8_r3_wb(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    onState("wait", [this] { darken(); });
    onState("open", [this] {
        if (opened_) return;
        opened_ = true;
        sound("puz_pass4");
        gotoAndStop("open");
        show("g8_yy", !found("g8_yy"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r3_wb::needs() {
    rt::Needs n;
    n.child("g8_yy").label("open");
    for (int k = 1; k <= kLights; ++k) n.child(lightName(k));
    return n;
}

// Dark lights are fully transparent and take taps again.
void g8_r3_wb::darken() {
    testData.clear();
    for (int k = 1; k <= kLights; ++k)
        if (rt::DisplayObject* l = child(lightName(k))) {
            l->alpha = 0;
            l->mouseEnabled = true;
        }
}

void g8_r3_wb::onTap(const std::string& name, rt::Event&) {
    if (name == "g8_yy") return (void)pick("g8_yy", "g8_r3_wb_01");
    int k = numbered(name, "n", 1, kLights);
    // k is 0 for a name outside n1 to n8, and then l stays null and the tap is dropped.
    rt::DisplayObject* l = k ? child(name) : nullptr;
    if (!l) return;
    l->mouseEnabled = false;
    l->alpha = 1;
    testData.push_back(k);
    // With fewer than eight entries this starts false and the loop is skipped. The order 1, 2, ...
    // 8 passes, as entry 0 is 1 and entry 7 is 8; 2, 1, 3, ... fails at entry 0.
    bool inOrder = testData.size() == kLights;
    for (size_t i = 0; inOrder && i < testData.size(); ++i) inOrder = testData[i] == static_cast<int>(i) + 1;
    if (inOrder) later(kVerdict, [this] { setState("open"); });
    else if (testData.size() == kLights) later(kVerdict, [this] { darken(); });
}

}  // namespace game::level8
