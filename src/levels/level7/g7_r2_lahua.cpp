/*
 * Names the parts and frames of the pull handle for the shared Socket. The result is kept as
 * kHandleDown, which the room view and the alcove read.
 */
#include "g7_r2_lahua.h"

#include "Level7Store.h"

namespace game::level7 {

common::SocketSetup g7_r2_lahua::setup() {
    return {.item = "g7_ring", .missingText = "g7_r2_lahua_01", .placed = "g7_ring", .ready = "open",
            .openFrom = "pull", .opened = "down", .keptAs = Level7Store::kHandleDown};
}

g7_r2_lahua::g7_r2_lahua(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

rt::Needs g7_r2_lahua::needs() { return needsOf(setup()); }

}  // namespace game::level7
