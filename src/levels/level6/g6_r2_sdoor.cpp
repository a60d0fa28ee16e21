/*
 * Sets up the shared door to take g6_rose and give g6_ee, calling begin() once the base is built.
 */
#include "g6_r2_sdoor.h"

namespace game::level6 {

namespace {
const DoorSetup kSetup{"g6_rose", "g6_r2_sdoor_01", "rose", "g6_ee", "g6_r2_sdoor_02", "", false};
}

g6_r2_sdoor::g6_r2_sdoor(const rt::ClipInit& init) : IndentedDoor(init, kSetup) { begin(); }

rt::Needs g6_r2_sdoor::needs() { return needsOf(kSetup); }

}  // namespace game::level6
