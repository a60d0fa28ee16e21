/*
 * Builds room 3 from the run's record of used items: placed parts show, and the funnel shows only
 * from its placing until the oil is used.
 */
#include "g6_r3.h"

namespace game::level6 {

g6_r3::g6_r3(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g6_key1", "g6_key1"}, {"g6_pyramid", "g6_pyramid"}, {"g6_wrench", "g6_wrench"}, {"g6_a", "g6_a"}});
    show("g6_tong2", used("g6_tong2") && !used("g6_hu"));
}

rt::Needs g6_r3::needs() {
    rt::Needs n;
    for (const char* c : {"g6_key1", "g6_pyramid", "g6_wrench", "g6_a", "g6_tong2"}) n.child(c);
    return n;
}

}  // namespace game::level6
