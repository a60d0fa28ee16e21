/*
 * Counts presses on area1 in the run's shared fields, so the totals outlast this view.
 */
#include "g5_mc_5jian.h"

#include "Level5Fields.h"
#include "levels/common/PressButtons.h"

namespace game::level5 {

g5_mc_5jian::g5_mc_5jian(const rt::ClipInit& init) : View(init) {
    stop();
    addFrameScript(1, *this, [this] { stop(); });
    hookTaps();
}

void g5_mc_5jian::onTap(const std::string& name, rt::Event&) {
    if (name != "area1") return;
    sound("btnpress");
    Level5Fields& f = run<Level5Fields>();
    // The current order picks the counter: with g5_arrorders at 3, index 2 raises g5_aj3.
    int* counts[] = {&f.g5_aj1, &f.g5_aj2, &f.g5_aj3, &f.g5_aj4};
    // Once the handle is open, presses count for nothing.
    if (f.g5_arrorders >= 1 && f.g5_arrorders <= 4) ++*counts[f.g5_arrorders - 1];
    common::PressButtons::playOnce(this);
}

}  // namespace game::level5
