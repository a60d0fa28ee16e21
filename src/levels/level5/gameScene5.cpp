/*
 * Lists which trigger belongs to which view, joins the four rooms in a ring and starts the level
 * in r1. The views r1deskdown and r3zu1 have triggers of their own but stay outside the ring.
 */
#include "gameScene5.h"

namespace game::level5 {

gameScene5::gameScene5(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1deskdown"},       {"r1", "t_r1desk"},  {"r1", "t_r1quan"}, {"r1", "t_r1wb"},
        {"r1", "t_r1cc"},             {"r1deskdown", "t_r1ddtop"},
        {"r2", "t_r2base"},           {"r2", "t_r2round"}, {"r2", "t_r2top"},  {"r2", "t_r2dd"},
        {"r2", "t_r2d"},              {"r3", "t_r3bei"},   {"r3", "t_r3sun"},  {"r3", "t_r3zu1"},
        {"r3", "t_r3zu2"},            {"r3zu1", "t_r3zu1ce"},
        {"r4", "t_r4frame"},          {"r4", "t_r4gin"},   {"r4", "t_r4sun"},  {"r4", "t_r4yuanding"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level5
