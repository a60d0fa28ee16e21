#include "g6_r4_wb.h"

#include "Level6Codes.h"
#include "levels/common/PressButtons.h"

namespace game::level6 {

namespace {
const PrizeSetup kSetup{"openlock", "g6_ff", "g6_r4_wb_02"};
constexpr const char* kButtons[] = {"btn_1", "btn_2", "btn_3", "btn_4"};
}  // namespace

g6_r4_wb::g6_r4_wb(const rt::ClipInit& init) : PrizeLock(init, kSetup) {
    onState("wait", [this] { enterWait(); });
    onState("ready", [this] { show("btn_1", true); });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r4_wb::needs() {
    rt::Needs n = needsOf(kSetup);
    n.child("area");
    for (const char* b : kButtons) n.child(b);
    return n;
}

void g6_r4_wb::enterWait() {
    if (_r) resultData = Level6Codes::buttonOrder(*_r, app().random());
    testData = common::PressWindow<int>(resultData);
    show("g6_ff", false);
    showWhileUsed({{"btn_1", "g6_flower"}});
    for (const char* b : kButtons) common::PressButtons::rest(*this, clip(b));
}

// The three fixed buttons take presses before the flower is in, but the
// order always holds the flower, so the panel opens only with it.
void g6_r4_wb::onOtherTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        if (useSelected("g6_flower", {}, "g6_r4_wb_01")) setState("ready");
        return;
    }
    int k = numbered(name, "btn_", 1, 4);
    if (k == 0) return;
    common::PressButtons::playOnce(clip(name));
    if (testData.press(k)) openAfter(kOpenDelayMs);
}

}  // namespace game::level6
