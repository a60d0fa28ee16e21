/*
 * Describes the level to the Scene base as data: pairs of a room and its trigger, the ring r1 to
 * r4, and r1 as the current room.
 */
#include "gameScene2.h"

namespace game::level2 {

gameScene2::gameScene2(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1ball"}, {"r1", "t_r1box"},  {"r1", "t_r1top"},  {"r2", "t_r2basebox"}, {"r2", "t_r2qian"},
        {"r2", "t_r2quan"}, {"r2", "t_r2yy"},   {"r3", "t_r3box"},  {"r3", "t_r3top"},     {"r3", "t_r3zu1"},
        {"r3", "t_r3zu2"},  {"r4", "t_r4box"},  {"r4", "t_r4desk"}, {"r4", "t_r4stone"},   {"r4", "t_r4doortop"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level2
