/*
 * Runs the fish wall on the shared RecordLock. Placing g9_fish brings up five swimmers, whose taps
 * in g9_mc_fishmv append digits to g9_fish_str; record() hands that same string to the lock for
 * comparison with kAnswer. Once solved, the swimmers go and the compartment shows.
 */
#include "g9_r2wallfish.h"

#include "Level9Fields.h"

namespace game::level9 {

rt::Needs g9_r2wallfish::needs() {
    return rt::Needs().child("fish").child("fish1").child("fish2").child("fish3").child("fish4").child("fish5")
        .child("fisharea").child("fishop");
}

g9_r2wallfish::g9_r2wallfish(const rt::ClipInit& init) : RecordLock(init, kAnswer, "puz_pass6") {
    stop();
    // A wall already solved needs no checks and keeps its compartment in view.
    if (!solved()) {
        startChecks();
        show("fishop", false);
    }
    bool placed = used("g9_fish");
    show("fish", placed);
    show("fisharea", !placed);
    // The fish swim only while the wall is shut, a replay's solved wall included.
    showSwimmers(placed && !solved());
    hookTaps();
}

// Must be the very field that g9_mc_fishmv writes to, or the taps would never reach the lock.
std::string& g9_r2wallfish::record() { return run<Level9Fields>().g9_fish_str; }

bool& g9_r2wallfish::solved() { return run<Level9Fields>().g9_fish_op; }

void g9_r2wallfish::onSolved() {
    show("fishop", true);
    showSwimmers(false);
}

void g9_r2wallfish::showSwimmers(bool on) {
    for (const char* f : {"fish1", "fish2", "fish3", "fish4", "fish5"}) show(f, on);
}

void g9_r2wallfish::onTap(const std::string& name, rt::Event&) {
    if (name != "fisharea" || !useSelected("g9_fish", 919, {})) return;
    show("fisharea", false);
    show("fish", true);
    // Placing the fish on a wall that is already solved leaves the swimmers hidden.
    showSwimmers(!solved());
}

}  // namespace game::level9
