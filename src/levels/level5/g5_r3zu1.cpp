/*
 * Uses frame 1 for the burning or quenched pillar and frame 2 for its open top, where
 * g5_turnhandle can be picked.
 */
#include "g5_r3zu1.h"

#include "Level5Fields.h"

namespace game::level5 {

g5_r3zu1::g5_r3zu1(const rt::ClipInit& init) : View(init) {
    addFrameScript(1, *this, [this] {
        stop();
        bool out = run<Level5Fields>().g5_wolfclick;
        // Hides one of the two: z1top while the fire burns, which keeps frame 2 out of reach, or
        // the fire once it is out.
        show(out ? "fire" : "z1top", false);
    });
    addFrameScript(2, *this, [this] {
        stop();
        show("g5_turnhandle", !found("g5_turnhandle"));
    });
    hookTaps();
}

void g5_r3zu1::onTap(const std::string& name, rt::Event&) {
    if (name == "z1top" && currentFrame() == 1) gotoAndStop(2);
    else if (name == "fire") say(536);
    else if (name == "g5_turnhandle" && currentFrame() == 2) pick("g5_turnhandle", 535);
}

}  // namespace game::level5
