/*
 * Sets up a socket without an opener to tap: using the key opens the door itself, and later visits
 * find it open.
 */
#include "g10_r3wd.h"

namespace game::level10 {

common::SocketSetup g10_r3wd::setup() {
    return {.item = "g10_key1", .useText = 1028, .missingText = 1015, .area = "area1", .opener = "-", .prize = "g10_lblock",
            .prizeText = 1029, .opened = 2, .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Opened};
}

rt::Needs g10_r3wd::needs() { return needsOf(setup()); }

g10_r3wd::g10_r3wd(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level10
