#include "g4_r2_monster.h"

namespace game::level4 {

common::SocketSetup g4_r2_monster::setup() {
    return {.item = "g4_ya", .missingText = "g4_r2_monster_01", .opener = "-", .prize = "g4_budao",
            .prizeText = "g4_r2_monster_02", .opened = "opened", .opensAtUse = true};
}

rt::Needs g4_r2_monster::needs() { return needsOf(setup()); }

g4_r2_monster::g4_r2_monster(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

// The object comes out of the mouth once and stays out; once taken, its
// clip stands still.
void g4_r2_monster::onOpened() {
    rt::MovieClip* prize = armPart(setup().prize, [] {});
    if (prize && prize->visible) prize->play();
}

}  // namespace game::level4
