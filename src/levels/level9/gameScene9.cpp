/*
 * Hands the base class the level's layout as data: which trigger belongs to which room or
 * close-up, the order of the rooms in the ring, and r1 as the room shown first.
 */
#include "gameScene9.h"

namespace game::level9 {

gameScene9::gameScene9(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1gui"},     {"r1", "t_r1floor"},  {"r1", "t_r1box"},   {"r1", "t_r1veners"},     {"r1", "t_r1z1"},
        {"r1", "t_r1z2"},      {"r1", "t_r1top"},    {"r2", "t_r2book"},  {"r2", "t_r2gui"},        {"r2", "t_r2la"},
        {"r2", "t_r2tong"},    {"r2", "t_r2wallfish"}, {"r2", "t_r2ct"},  {"r2gui", "t_r2deskce"},   {"r3", "t_r3y"},
        {"r3", "t_r3wall"},    {"r3", "t_r3wy"},     {"r4", "t_r4gui"},   {"r4", "t_r4long"},       {"r4", "t_r4lt1"},
        {"r4", "t_r4lt2"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level9
