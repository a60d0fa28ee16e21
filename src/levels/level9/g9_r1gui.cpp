/*
 * Describes the cabinet to the shared Socket: g9_handle goes in at area1, area2 then opens frames
 * 3 to 10 on g9_key1, the item g9_r2tong takes.
 */
#include "g9_r1gui.h"

namespace game::level9 {

common::SocketSetup g9_r1gui::setup() {
    return {.item = "g9_handle", .useText = 914, .missingText = 915, .area = "area1", .opener = "area2", .prize = "g9_key1",
            .prizeText = 916, .ready = 2, .openFrom = 3, .opened = 10, .useSound = "puz_pass3"};
}

rt::Needs g9_r1gui::needs() { return needsOf(setup()).child("area2"); }

g9_r1gui::g9_r1gui(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level9
