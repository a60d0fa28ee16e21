/*
 * Holds the level's messages as a constant table of keys and texts, handed out whole by texts().
 * The views refer to a row by its key alone: g6_r2_w, for example, names g6_r2_w_01 for a tap
 * without the leaf and g6_r2_w_02 for its prize. Keys are plain strings on both sides, so one
 * changed here has to be changed in its view too.
 */
#include "Level6.h"

namespace game::level6 {

namespace {
// Texts are kept exactly as shown. The pyramid pillar's two rows and the
// triangular handle's row carry the texts of their own views.
constexpr LangRow kRows[] = {
    {"g6_r1_d_01", "A handle is missing."},
    {"g6_r1_d_02", "You get a rose."},
    {"g6_r1_top_01", "You get a block."},
    {"g6_r2_cube_01", "One block is missing."},
    {"g6_r2_cube_02", "You get a jar of oil."},
    {"g6_r2_sdoor_01", "It's rose-shaped indentation."},
    {"g6_r2_sdoor_02", "You get a swan."},
    {"g6_r2_wbox_01", "A handle is missing."},
    {"g6_r2_wbox_02", "You get the door key."},
    {"g6_r2_w_01", "A leaf-shaped indentation."},
    {"g6_r2_w_02", "You get a key."},
    {"g6_r3_top_01", "It's locked."},
    {"g6_r3_top_02", "You get a button."},
    {"g6_r3_y1_01", "Something is missing."},
    {"g6_r3_y1_02", "It's a oil hole."},
    {"g6_r3_y1_03", "Maybe it needs some oil."},
    {"g6_r3_y1_04", "You get a handle."},
    {"g6_r3_y2_01", "One button is missing."},
    {"g6_r3_y2_02", "You get a wrench."},
    {"g6_r3_zu_01", "Something is missing."},
    {"g6_r3_zu_02", "You get a button."},
    {"g6_r4_01", "It's locked."},
    {"g6_r4_bt_01", "You get a piece of paper."},
    {"g6_r4_desk_01", "You get a leaf."},
    {"g6_r4_ee_01", "Something is missing."},
    {"g6_r4_ee_02", "You get a pyramid."},
    {"g6_r4_wb_01", "A button is missing."},
    {"g6_r4_wb_02", "You get a handle."},
    {"g6_tong1_v_01", "You get a funnel."},
};
}  // namespace

// The table has static storage, so it outlives any LangRows made from it, even one that merely
// refers to the rows.
LangRows Level6::texts() const { return kRows; }

}  // namespace game::level6
