/*
 * Describes the lamp niche as data for the shared Socket, which runs it. The same setup feeds both
 * the constructor, which ends by starting the socket with begin(), and needs().
 */
#include "g7_r1_light.h"

#include "Level7Store.h"

namespace game::level7 {

common::SocketSetup g7_r1_light::setup() {
    return {.item = "g7_handle", .missingText = "g7_r1_light_01", .placed = "g7_handle", .ready = "ready",
            .openFrom = "open", .opened = "opened", .openingState = "open", .keptAs = Level7Store::kLightSolved,
            .openSound = "success2"};
}

g7_r1_light::g7_r1_light(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

rt::Needs g7_r1_light::needs() { return needsOf(setup()).child("t_r1_light_top"); }

}  // namespace game::level7
