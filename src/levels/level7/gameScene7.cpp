/*
 * Hands the scene its pairs of place and trigger, its ring of four rooms and its first room. A
 * left name with a hyphen, such as "r4-y", is itself a close-up that holds the trigger on its
 * right, and t_r2_lahua is listed under both r2 and r2-j.
 */
#include "gameScene7.h"

namespace game::level7 {

gameScene7::gameScene7(const rt::ClipInit& init) : Scene(init) {
    triggers({
        {"r1", "t_r1_light"},       {"r1", "t_r1_snake"},         {"r1", "t_r1_xiezi"},
        {"r1", "t_r1_zutai"},       {"r1-xiezi", "t_r1_xiezi_top"}, {"r1-light", "t_r1_light_top"},
        {"r2", "t_r2_brick"},       {"r2", "t_r2_lahua"},         {"r2", "t_r2_j"},
        {"r2-j", "t_r2_lahua"},     {"r2", "t_r2_wallbrick"},     {"r3", "t_r3_grounddoor"},
        {"r3", "t_r3_gui"},         {"r3", "t_r3_hearts"},        {"r3", "t_r3_stone"},
        {"r3", "t_r3_wb"},          {"r3-wb", "t_r3_wb_in"},      {"r4", "t_r4_bt"},
        {"r4", "t_r4_lazu"},        {"r4", "t_r4_wb"},            {"r4", "t_r4_y"},
        {"r4-y", "t_r4_y_in"},      {"r4", "t_r4_yyy"},
    });
    ring({"r1", "r2", "r3", "r4"});
    curRoom = "r1";
}

}  // namespace game::level7
