/*
 * Turns a tapped dial one frame on and blinks the lamp for the step it now points to. The dial
 * number and its frame together give an index into the order read from the store.
 */
#include "g7_r4_lazu.h"

#include "Level7Store.h"
#include "levels/common/PressButtons.h"

namespace game::level7 {

g7_r4_lazu::g7_r4_lazu(const rt::ClipInit& init) : View(init), resultData(Level7Store::nineOrder(_r)) {
    stop();
    onState("wait", [this] {
        for (int d = 1; d <= kDials; ++d)
            if (rt::MovieClip* dial = clip("btn_" + std::to_string(d))) dial->stop();
        for (int k = 1; k <= kLamps; ++k) common::PressButtons::rest(*this, clip("b" + std::to_string(k)));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g7_r4_lazu::needs() {
    rt::Needs n;
    for (int d = 1; d <= kDials; ++d) n.child("btn_" + std::to_string(d));
    for (int k = 1; k <= kLamps; ++k) n.child("b" + std::to_string(k));
    return n;
}

void g7_r4_lazu::onTap(const std::string& name, rt::Event&) {
    int dialNumber = numbered(name, "btn_", 1, kDials);
    rt::MovieClip* dial = dialNumber ? clip(name) : nullptr;
    if (!dial) return;
    int f = dial->currentFrame() < dial->totalFrames() ? dial->currentFrame() + 1 : 1;
    dial->gotoAndStop(f);
    // Frame 1 is the dial's rest and frames 2 to 4 are its steps: dial 2 on frame 3 gives 3 + 1 =
    // 4, the fifth step.
    size_t step = static_cast<size_t>((dialNumber - 1) * 3 + (f - 2));
    // Dial 2 back on frame 1 gives 2, a valid index of dial 1's, so the test of f is needed to
    // keep the lamps dark.
    if (f > 1 && step < resultData.size())
        common::PressButtons::playOnce(clip("b" + std::to_string(resultData[step])));
}

}  // namespace game::level7
