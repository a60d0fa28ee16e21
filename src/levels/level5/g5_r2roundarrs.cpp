#include "g5_r2roundarrs.h"

#include "Level5Fields.h"

namespace game::level5 {

// Every visit shows the first position, whatever step the handle holds.
g5_r2roundarrs::g5_r2roundarrs(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    for (int f = 1; f < kOpen; ++f) addFrameScript(f, *this, [this] { stop(); });
    addFrameScript(kOpen, *this, [this] {
        stop();
        show("g5_rbtn", !found("g5_rbtn"));
    });
    hookTaps();
}

void g5_r2roundarrs::onTap(const std::string& name, rt::Event&) {
    if (name == "area1") turn();
    else if (name == "g5_rbtn" && currentFrame() == kOpen) pick("g5_rbtn", 507);
}

// A wrong count shows only at the fourth turn, which starts a new round.
void g5_r2roundarrs::turn() {
    Level5Fields& f = run<Level5Fields>();
    std::array<int*, kSteps> counts{&f.g5_aj1, &f.g5_aj2, &f.g5_aj3, &f.g5_aj4};
    if (++f.g5_arrorders > kSteps) {
        bool right = true;
        for (size_t k = 0; k < counts.size(); ++k) {
            right = right && *counts[k] == kCounts[k];
            *counts[k] = 0;
        }
        f.g5_arrorders = right ? kOpen : 1;
    }
    gotoAndStop(f.g5_arrorders);
}

}  // namespace game::level5
