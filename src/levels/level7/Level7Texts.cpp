/*
 * Holds the level's messages as one constant table of key and text, handed out whole by texts(). A
 * key is a view's name followed by a two-digit number, so g7_r3_wb_01 belongs to g7_r3_wb and
 * g7_r3_wb_in_01 to g7_r3_wb_in. Views with the same wording still have rows of their own, so one
 * can change without the others.
 */
#include "Level7.h"

namespace game::level7 {

namespace {
// Texts are kept exactly as shown, trailing blanks included.
constexpr LangRow kRows[] = {
    {"g7_r1_light_01", "The handle is missing."},
    {"g7_r1_light_top_01", "You get the door key."},
    {"g7_r1_snake_01", "You get a stone button."},
    {"g7_r1_xiezi_01", "One block is missing."},
    {"g7_r1_xiezi_top_01", "You get a handwheel."},
    {"g7_r2_brick_01", "You get a pair of tongs."},
    {"g7_r2_j_01", "Nothing happens."},
    {"g7_r2_j_02", "You get a star-shaped object."},
    {"g7_r2_lahua_01", "The handle is missing."},
    {"g7_r2_wallbrick_01", "You get a block."},
    {"g7_r2_wallbrick_02", "A block is in the wall."},
    {"g7_r3_01", "It's locked."},
    {"g7_r3_grounddoor_01", "It's locked."},
    {"g7_r3_grounddoor_02", "You get an arrow."},
    {"g7_r3_grounddoor_03", "You get a hot ball."},
    {"g7_r3_grounddoor_04", "It's too hot to touch."},
    {"g7_r3_gui_01", "It's a groove."},
    {"g7_r3_hearts_01", "It's a red heart."},
    {"g7_r3_hearts_02", "You get a hammer."},
    {"g7_r3_stone_01", "One button is missing."},
    {"g7_r3_stone_02", "You get a round button."},
    {"g7_r3_wb_01", "It's a groove."},
    {"g7_r3_wb_in_01", "You get a key."},
    {"g7_r4_wb_01", "It's a groove."},
    {"g7_r4_wb_02", "You get a pull handle."},
    {"g7_r4_y_01", "It's a protrudent shaft."},
    {"g7_r4_y_in_01", "You get a special object."},
    {"g7_r4_yyy_01", "One button is missing."},
    {"g7_r4_yyy_02", "You get a chisel."},
};
}  // namespace

// The table has static storage and outlives the call; its length comes from its rows, so a new row
// needs no other change here.
LangRows Level7::texts() const { return kRows; }

}  // namespace game::level7
