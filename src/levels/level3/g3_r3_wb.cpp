#include "g3_r3_wb.h"

#include <algorithm>

#include "Level3Fields.h"
#include "runtime/App.h"

namespace game::level3 {

PressSocketSetup g3_r3_wb::setup() {
    return {"g3_stoneblock", "g3_r3_wb_01", "g3_r3_wb_02", {"b1", "b2", "b3", "b4", "b5"},
            {1, 5, 4, 2, 3}, "success2", 20, "g3_starmoon", "g3_r3_wb_03"};
}

g3_r3_wb::g3_r3_wb(const rt::ClipInit& init) : PressSocket(init, setup()) {
    keepPressesIn(lasting<Level3Lasting>().g3_r3_wb_presses);
    begin();
}

// The sound still comes after the view has gone; the view opens only while it shows.
void g3_r3_wb::matched() {
    laterBeyond(
        std::max<double>(kOpenDelayMs, lastPressMs()),
        [this] {
            sound("success2");
            setState("open");
        },
        [](MainGame& root) { root.playmusic("success2"); });
}

}  // namespace game::level3
