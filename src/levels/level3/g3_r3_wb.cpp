#include "g3_r3_wb.h"

#include <memory>

#include "Level3Fields.h"
#include "runtime/App.h"

namespace game::level3 {

g3_r3_wb::g3_r3_wb(const rt::ClipInit& init)
    : PressSocket(init, {"g3_stoneblock", "g3_r3_wb_01", "g3_r3_wb_02", {"b1", "b2", "b3", "b4", "b5"},
                         {1, 5, 4, 2, 3}, "success2", 20, "g3_starmoon", "g3_r3_wb_03"}) {
    begin();
}

std::vector<int>& g3_r3_wb::window() { return lasting<Level3Lasting>().g3_r3_wb_presses; }

// The root owns the delay, so the sound still comes after the view has gone;
// the view is reached only while it is still alive and on show.
void g3_r3_wb::matched() {
    if (!_r) return;
    MainGame* root = _r;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    app().timers().after(*root, kOpenDelayMs, [root, self] {
        root->playmusic("success2");
        auto view = std::dynamic_pointer_cast<g3_r3_wb>(self.lock());
        if (view && view->parent()) view->setState("open");
    });
}

}  // namespace game::level3
