/*
 * Tells the scene which trigger sits in which room, sets the order of the ring and starts in r1. A
 * close-up can hold triggers too: t_r2_p_down belongs to "r2-p", not to "r2".
 */
#include "gameScene.h"

namespace game::level1 {

gameScene::gameScene(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1_tan"},     {"r1", "t_r1_top"},           {"r1", "t_r1_wallbox"}, {"r1", "t_r1_z"},
        {"r2", "t_r2_desk"},    {"r2", "t_r2_p"},             {"r2-p", "t_r2_p_down"}, {"r2-p", "t_r2_p_top"},
        {"r2", "t_r2_yq"},      {"r2", "t_r2_zu"},            {"r3", "t_r3_wallbox"}, {"r3", "t_r3_yuan"},
        {"r3", "t_r3_zutai"},   {"r3-zutai", "t_r3_zutai_ce"}, {"r4", "t_r4_gui"},     {"r4-gui", "t_r4_gui_lock"},
        {"r4", "t_r4_lun"},     {"r4", "t_r4_ph"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level1
