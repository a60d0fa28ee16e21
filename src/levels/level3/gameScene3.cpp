/*
 * Pairs each trigger with the view it lies in, links the rooms into a ring and starts in r1. The
 * names r2-tai and r2-t2 stand for close-ups reached through t_r2_tai and t_r2_t2.
 */
#include "gameScene3.h"

namespace game::level3 {

gameScene3::gameScene3(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1_desk"},   {"r1", "t_r1_frame"}, {"r1", "t_r1_z"},  {"r1", "t_r1_zpan"},
        {"r2", "t_r2_bigpan"}, {"r2", "t_r2_t1"},    {"r2", "t_r2_t2"}, {"r2-tai", "t_r2_tai_box"},
        {"r2-t2", "t_r2_underground"}, {"r2", "t_r2_tai"}, {"r2", "t_r2_wbox"}, {"r3", "t_r3_down"},
        {"r3", "t_r3_syb"},    {"r3", "t_r3_wb"},    {"r3", "t_r3_z"},  {"r3", "t_r3_door_in"},
        {"r3", "t_r3_birdbox"}, {"r4", "t_r4_down"}, {"r4", "t_r4_y"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level3
