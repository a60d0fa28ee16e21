/*
 * Sets up a socket without an opener to tap: using the horn plays frames 2 to 10 to the door key,
 * and later visits start opened.
 */
#include "g10_r4head.h"

namespace game::level10 {

common::SocketSetup g10_r4head::setup() {
    return {.item = "g10_jiao", .useText = 1046, .area = "area1", .opener = "-", .prize = "g10_doorkey", .prizeText = 1047,
            .openFrom = 2, .opened = 10, .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Opened,
            .useSound = "puz_pass5"};
}

rt::Needs g10_r4head::needs() { return needsOf(setup()); }

g10_r4head::g10_r4head(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level10
