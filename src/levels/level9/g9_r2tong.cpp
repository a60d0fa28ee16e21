/*
 * Describes the bucket to the shared Socket. Using g9_key1 opens it with no second tap, hence
 * opensAtUse and the "-" opener; the open state is frame 2, and the prize g9_fish goes to
 * g9_r2wallfish.
 */
#include "g9_r2tong.h"

namespace game::level9 {

common::SocketSetup g9_r2tong::setup() {
    return {.item = "g9_key1", .useText = 917, .missingText = 915, .area = "area1", .opener = "-", .prize = "g9_fish",
            .prizeText = 918, .opened = 2, .opensAtUse = true,
            .revisit = common::SocketSetup::Revisit::Opened, .useSound = "openlock"};
}

rt::Needs g9_r2tong::needs() { return needsOf(setup()); }

g9_r2tong::g9_r2tong(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level9
