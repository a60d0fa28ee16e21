/*
 * Describes the level to Scene as data: each pair ties a room to one of its triggers, the ring
 * sets the order of the rooms, and r1 is the first one shown.
 */
#include "gameScene6.h"

namespace game::level6 {

gameScene6::gameScene6(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1_d"},     {"r1", "t_r1_top"},   {"r2", "t_r2_cube"}, {"r2", "t_r2_k1"},
        {"r2", "t_r2_k2"},    {"r2", "t_r2_sdoor"}, {"r2", "t_r2_w"},    {"r2", "t_r2_wbox"},
        {"r3", "t_r3_c"},     {"r3", "t_r3_top"},   {"r3", "t_r3_y1"},   {"r3", "t_r3_y2"},
        {"r3", "t_r3_zu"},    {"r4", "t_r4_bt"},    {"r4", "t_r4_desk"}, {"r4", "t_r4_ee"},
        {"r4", "t_r4_wb"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level6
