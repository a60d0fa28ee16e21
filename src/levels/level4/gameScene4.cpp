/*
 * Wires level 4 by pairing each place with the triggers in it, then joins four rooms in a ring and
 * starts in r1.
 */
#include "gameScene4.h"

namespace game::level4 {

gameScene4::gameScene4(const rt::ClipInit& init) : Scene(init) {
    // The r1-desk entry belongs to a close-up, so that name is absent from the ring below.
    triggers({
        {"r1", "t_r1_desk"},       {"r1-desk", "t_r1_guice"}, {"r1", "t_r1_wall"},     {"r1", "t_r1_z1"},
        {"r1", "t_r1_z2"},         {"r2", "t_r2_corner"},     {"r2", "t_r2_doordown"}, {"r2", "t_r2_doortop"},
        {"r2", "t_r2_dun"},        {"r2", "t_r2_monster"},    {"r2", "t_r2_zu2"},      {"r3", "t_r3_chains"},
        {"r3", "t_r3_desk"},       {"r3", "t_r3_wall"},       {"r3", "t_r3_wallleft"}, {"r3", "t_r3_wb"},
        {"r4", "t_r4_base"},       {"r4", "t_r4_door"},       {"r4", "t_r4_wb"},       {"r4", "t_r4_zu"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level4
