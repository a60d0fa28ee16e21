/*
 * Supplies the level's English lines, each under the key that a view passes when it speaks or
 * picks something up. Several keys share one wording but stay separate, since each view names its
 * own: "Looks like something can be placed here." stands under five. A null text belongs to a key
 * that is passed but has nothing to show, such as g8_r1_zu_02, which its view hands to pick.
 */
#include "Level8.h"

namespace game::level8 {

namespace {
// Texts are kept exactly as shown, trailing blanks included.
constexpr LangRow kRows[] = {
    {"g8_r1_01", "The door is open."},
    {"g8_r1_02", "It's locked."},
    {"g8_r1_l1_01", "Something is missing."},
    {"g8_r1_zu_01", "Looks like something can be placed here."},
    {"g8_r2_box_01", "One part is missing."},
    {"g8_r2_box_02", "You get a piece of paper."},
    {"g8_r2_pan_01", "The right part is missing."},
    {"g8_r2_pan_02", "You get a button."},
    {"g8_r2_y1_01", "The object is too rough."},
    {"g8_r2_y1_02", "Looks like something can be placed here."},
    {"g8_r2_y1_03", "You get a key."},
    {"g8_r3_01", "The white things block in you way. "},
    {"g8_r3_w1_01", "Looks like something can be placed here."},
    {"g8_r3_w2_01", "Looks like something can be placed here."},
    {"g8_r4_frame_01", "Looks like something can be placed here."},
    {"g8_r4_gui_01", "Something is missing."},
    {"g8_r4_gui_bottom_01", "You get a smooth file."},
    {"g8_r4_zu_01", "It's locked."},
    {"g8_r4_zudi_01", "The button is missing."},
    {"g8_r4_zudi_02", "You get the door key!"},
    {"g8_fw_v_01", "The object is polished."},
    {"g8_fw_v_02", "Nothing happens."},
    // Its pick-ups that stay silent.
    {"g8_r1_guijia_01", nullptr},
    {"g8_r1_l1_02", nullptr},
    {"g8_r1_zu_02", nullptr},
    {"g8_r3_wb_01", nullptr},
    {"g8_r3_zu_01", nullptr},
    {"g8_r4_frame_02", nullptr},
    {"g8_r4_gui_02", nullptr},
    {"g8_r4_zu_02", nullptr},
    {"g8_r4_zu_03", nullptr},
};
}  // namespace

// The rows have static storage, so a result that refers to them stays valid for the whole run.
LangRows Level8::texts() const { return kRows; }

}  // namespace game::level8
