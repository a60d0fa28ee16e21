/*
 * Declares level 8's rooms to the base scene: which close-up triggers belong to which room, the
 * ring that joins the rooms, and r1 as the room to start in.
 */
#include "gameScene8.h"

namespace game::level8 {

gameScene8::gameScene8(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1_guijia"}, {"r1", "t_r1_l1"},     {"r1", "t_r1_zu"},        {"r1", "t_r1_door_top"},
        {"r2", "t_r2_box"},    {"r2", "t_r2_pan"},    {"r2", "t_r2_y1"},        {"r2", "t_r2_wall_ge"},
        {"r3", "t_r3_w1"},     {"r3", "t_r3_w2"},     {"r3", "t_r3_wb"},        {"r3", "t_r3_zu"},
        {"r4", "t_r4_frame"},  {"r4", "t_r4_zu"},     {"r4", "t_r4_zudi"},      {"r4", "t_r4_gui"},
        {"r4", "t_r4_gui_bottom"},
    });
    // Being a ring, it has r4 next to r1 again.
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level8
