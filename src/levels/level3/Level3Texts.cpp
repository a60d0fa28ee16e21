/*
 * Holds the English texts of level 3 as one constant table of key and string, handed out by
 * texts(). A key is made of the name of a view and a number: g3_r1_desk passes g3_r1_desk_01 to
 * pick when the door key is taken. A key renamed here must therefore be renamed in its view as
 * well. Two rows may hold the same string, as g3_r3_03 and g3_r3_z_02 do, which lets each view's
 * wording change alone.
 */
#include "Level3.h"

namespace game::level3 {

namespace {
// Texts are kept exactly as shown, trailing blanks included.
constexpr LangRow kRows[] = {
    {"g3_r1_desk_01", "You get the doorkey."},
    {"g3_r1_frame_01", "The fish is placed."},
    {"g3_r1_frame_02", "You get a gemstone."},
    {"g3_r1_z_01", "The moon-and-star is placed."},
    {"g3_r1_z_02", "Something is missing."},
    {"g3_r1_z_03", "You get a small stick."},
    {"g3_r1_z_04", "You get a wrench."},
    {"g3_r1_zpan_01", "It's open."},
    {"g3_r1_zpan_02", "A wrench is needed in here."},
    {"g3_r1_zpan_03", "You get a birdlike object."},
    {"g3_r2_bigpan_01", "The turn button is installed."},
    {"g3_r2_bigpan_02", "Something is missing."},
    {"g3_r2_tai_01", "The stick is inserted into the hole."},
    {"g3_r2_tai_02", "The stick is taken back."},
    {"g3_r2_tai_box_01", "It's open."},
    {"g3_r2_tai_box_02", "It's locked."},
    {"g3_r2_tai_box_03", "You get a stone button."},
    {"g3_r2_underground_01", "You get a handle."},
    {"g3_r2_underground_02", "It's too deep to reach it."},
    {"g3_r2_wbox_01", "The handle is installed."},
    {"g3_r2_wbox_02", "A handle is missing."},
    {"g3_r2_wbox_03", "You get a fishlike object."},
    {"g3_r3_01", "The door is open."},
    {"g3_r3_02", "The door is locked."},
    {"g3_r3_03", "It's too dangerous to touch."},
    {"g3_r3_birdbox_01", "The bird is installed."},
    {"g3_r3_birdbox_02", "A part is missing."},
    {"g3_r3_birdbox_03", "You get a turn button."},
    {"g3_r3_down_01", "You get a long stick."},
    {"g3_r3_syb_01", "The button is installed."},
    {"g3_r3_syb_02", "A button is missing."},
    {"g3_r3_syb_03", "You get a brick."},
    {"g3_r3_wb_01", "The block is installed."},
    {"g3_r3_wb_02", "One block is missing."},
    {"g3_r3_wb_03", "You get a moon-and-star object."},
    {"g3_r3_z_01", "The brick is placed."},
    {"g3_r3_z_02", "It's too dangerous to touch."},
    {"g3_r4_down_01", "You get a stone block"},
    {"g3_r4_y_01", "The gemstone is installed."},
    {"g3_r4_y_02", "Something is missing."},
    {"g3_r4_y_03", "You get an iron key."},
};
}  // namespace

// The table is a constant with static storage, so the rows stay valid for as long as the program
// runs, whoever keeps the result.
LangRows Level3::texts() const { return kRows; }

}  // namespace game::level3
