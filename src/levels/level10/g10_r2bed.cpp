#include "g10_r2bed.h"

namespace game::level10 {

void g10_r2bed::onTap(const std::string& name, rt::Event& e) {
    if (name == "g10_paper") {
        if (currentFrame() == kOpen) freePaper();
        return;
    }
    OpenAtTap::onTap(name, e);
}

// The fork takes the paper along when its work is done; a fork used on a
// visit left too early goes to work again, so the paper is never lost.
void g10_r2bed::freePaper() {
    rt::MovieClip* fork = clip("cazim");
    if (!fork || fork->currentFrame() != 1) return;
    if (used("g10_cazi")) {
        if (!found("g10_paper")) fork->gotoAndPlay(2);
        return;
    }
    if (useSelected("g10_cazi", 1035, 1036)) fork->gotoAndPlay(2);
}

}  // namespace game::level10
