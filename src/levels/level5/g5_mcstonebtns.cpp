/*
 * Adds one digit to the run's shared g5_bstr per accepted tap and plays to frame 10, staying there
 * until g5_r2dd sends the button back to frame 1.
 */
#include "g5_mcstonebtns.h"

#include "Level5Fields.h"

namespace game::level5 {

// An empty name or any ending outside 2 to 9 gives '1'; a name ending in 4 gives '4'.
char g5_mcstonebtns::digitOf(const std::string& cls) {
    char last = cls.empty() ? '1' : cls.back();
    return last >= '2' && last <= '9' ? last : '1';
}

g5_mcstonebtns::g5_mcstonebtns(const rt::ClipInit& init) : View(init), digit_(digitOf(className())) {
    gotoAndStop(1);
    addFrameScript(kPressed, *this, [this] { stop(); });
    hookTaps();
}

void g5_mcstonebtns::onTap(const std::string& name, rt::Event&) {
    if (name != "area1" || !used("g5_stoneblock")) return;
    run<Level5Fields>().g5_bstr += digit_;
    gotoAndPlay(2);
}

}  // namespace game::level5
