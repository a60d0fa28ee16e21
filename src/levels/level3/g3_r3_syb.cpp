/*
 * Configures PressSocket with four buttons; the order 1, 2, 3, 4, 3 counts them from 1, so 3 is
 * btn_bottom.
 */
#include "g3_r3_syb.h"

namespace game::level3 {

g3_r3_syb::g3_r3_syb(const rt::ClipInit& init)
    : PressSocket(init, {"g3_arr", "g3_r3_syb_01", "g3_r3_syb_02",
                         {"btn_top", "btn_left", "btn_bottom", "btn_right"}, {1, 2, 3, 4, 3},
                         "success1", 18, "g3_brick", "g3_r3_syb_03"}) {
    begin();
}

}  // namespace game::level3
