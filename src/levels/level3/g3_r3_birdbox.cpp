/*
 * Gives PressSocket its item, buttons and press order, where 1 is left and 2 is right, and ignores
 * presses once g3_6ban is found.
 */
#include "g3_r3_birdbox.h"

namespace game::level3 {

g3_r3_birdbox::g3_r3_birdbox(const rt::ClipInit& init)
    : PressSocket(init, {"g3_feng", "g3_r3_birdbox_01", "g3_r3_birdbox_02", {"left", "right"},
                         {1, 2, 2, 1, 1, 2}, "puz_pass1", 14, "g3_6ban", "g3_r3_birdbox_03"}) {
    begin();
}

bool g3_r3_birdbox::ignoresPresses() { return found("g3_6ban"); }

}  // namespace game::level3
