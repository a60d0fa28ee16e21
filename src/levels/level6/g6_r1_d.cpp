#include "g6_r1_d.h"

#include "Level6Codes.h"

namespace game::level6 {

namespace {
const PrizeSetup kSetup{"openlock", "g6_rose", "g6_r1_d_02"};
constexpr const char* kSpots[] = {"btn_1", "btn_2", "btn_3", "btn_4"};
}  // namespace

g6_r1_d::g6_r1_d(const rt::ClipInit& init) : PrizeLock(init, kSetup) {
    onState("wait", [this] { enterWait(); });
    onState("ready", [this] { show("btn_0", true); });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r1_d::needs() {
    rt::Needs n = needsOf(kSetup);
    n.child("area").child("btn_0");
    for (const char* s : kSpots) n.child(s);
    return n;
}

// Each spot is the handle pushed towards its mark, drawn fully transparent
// until pushed; it still takes taps.
void g6_r1_d::enterWait() {
    if (_r) resultData = Level6Codes::handleOrder(*_r);
    testData = common::PressWindow<int>(resultData);
    show("g6_rose", false);
    showWhileUsed({{"btn_0", "g6_ff"}});
    for (const char* s : kSpots)
        if (rt::DisplayObject* spot = child(s)) spot->alpha = 0;
}

void g6_r1_d::onOtherTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        if (useSelected("g6_ff", {}, "g6_r1_d_01")) setState("ready");
        return;
    }
    rt::DisplayObject* handle = child("btn_0");
    int k = numbered(name, "btn_", 1, 4);
    if (k == 0 || !handle || !handle->visible) return;
    push(name);
    if (testData.press(k)) openAfter(kOpenDelayMs);
}

// The handle leans towards the mark for a moment; nothing takes taps till it is back.
void g6_r1_d::push(const std::string& spot) {
    show("btn_0", false);
    if (rt::DisplayObject* s = child(spot)) s->alpha = 1;
    mouseChildren = false;
    later(kPushMs, [this, spot] {
        show("btn_0", true);
        if (rt::DisplayObject* s = child(spot)) s->alpha = 0;
        mouseChildren = true;
    });
}

}  // namespace game::level6
