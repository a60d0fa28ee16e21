/*
 * Describes the star's seat to the shared Socket: g9_y6j goes in at area1, area2 opens it, and
 * g9_szkey is the prize. The same setup() feeds needs() and the constructor, which keeps the two
 * in step.
 */
#include "g9_mc_y6jon.h"

namespace game::level9 {

common::SocketSetup g9_mc_y6jon::setup() {
    return {.item = "g9_y6j", .area = "area1", .opener = "area2", .prize = "g9_szkey", .prizeText = 922, .ready = 2,
            .openFrom = 3, .opened = 15};
}

rt::Needs g9_mc_y6jon::needs() { return needsOf(setup()).child("area2"); }

g9_mc_y6jon::g9_mc_y6jon(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level9
