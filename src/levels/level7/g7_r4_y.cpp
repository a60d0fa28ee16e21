#include "g7_r4_y.h"

#include "Level7Store.h"

namespace game::level7 {

common::SocketSetup g7_r4_y::setup() {
    return {.item = "g7_hammer", .missingText = "g7_r4_y_01", .openFrom = "open", .opened = "opened",
            .openingState = "open", .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Opened,
            .openSound = "puz_pass3"};
}

g7_r4_y::g7_r4_y(const rt::ClipInit& init) : Socket(init, setup()), resultData(Level7Store::fiveOrder(_r)) {
    begin();
}

rt::Needs g7_r4_y::needs() {
    rt::Needs n = needsOf(setup());
    for (int k = 1; k <= kMarks; ++k) n.child("b" + std::to_string(k));
    return n.child("t_r4_y_in");
}

// The i-th mark shows, as its frame, the number of the button to press i-th.
void g7_r4_y::onWait() {
    for (size_t i = 0; i < resultData.size() && i < kMarks; ++i)
        if (rt::MovieClip* mark = clip("b" + std::to_string(i + 1))) mark->gotoAndStop(resultData[i]);
}

}  // namespace game::level7
