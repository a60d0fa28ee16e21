/*
 * Holds the message rows in one constant array and hands them out as a pointer and a count. The
 * numbers in the lang keys have gaps, so a row is found by its key and not by its position. In a
 * Langs filled from these rows, a null text gives "", while a key without a row comes back as the
 * text itself; removing a silent row would therefore turn its key into the message.
 */
#include "LangsTable.h"

namespace game {

namespace {

// Texts are kept exactly as shown, trailing blanks included.
constexpr LangRow kRows[] = {
    // Level 0
    {"g0_r1_01", "It's a big spider."},
    {"g0_r1_02", "Use the torch to scorch it away."},
    {"g0_r1_box_01", "You get a golden coin."},
    {"g0_r1_box_02", "The secret is in the paper you just get."},
    {"g0_r1_doortop_01", "It's a lock hole."},
    {"g0_r1_sz_01", "You get a piece of paper."},
    {"g0_r1_torch_01", "You need something to screw this bolt out."},
    {"g0_r1_torch_02", "You get a torch."},
    {"g0_r1_torch_03", "Use the coin to screw the bolt out."},
    {"g0_r1_zz_01", "You get the doorkey."},
    // Level 1
    {"lang1", "You get a stone button."},
    {"lang3", "You get a half-moon object."},
    {"lang4", "You get a special wrench."},
    {"lang5", "You get a little metal key."},
    {"lang7", "You get an odd wheel."},
    {"lang8", "You get a lozenge."},
    {"lang9", "You get a nut."},
    {"lang10", "You get a sword."},
    {"lang11", "You get a cross."},
    {"lang12", "You get a long cross wrench."},
    {"lang13", "You get a stone disk."},
    {"lang14", "You get a slider."},
    {"lang15", "The button is installed."},
    {"lang16", "The slider is installed. "},
    {"lang17", "It's open."},
    {"lang18", "The nut is placed."},
    {"lang19", "The wrench is inserted into the wall."},
    {"lang20", "The cross is placed. "},
    {"lang21", "The wheel is installed."},
    {"lang22", "The cross wrench is installed."},
    {"lang23", "The disk is installed."},
    {"lang24", "The cover is open."},
    {"lang26", "The half-moon object is installed."},
    {"lang27", "The lozenge is installed."},
    {"lang29", "The door is open. "},
    {"lang32", "You get the door key."},
    {"lang33", "It's locked."},
    {"lang41", "A wheel is missing."},
    {"lang42", "It's locked."},
    {"lang43", "An item is missing."},
    {"lang44", "A button is missing."},
    {"lang45", "A handle is missing."},
    {"lang46", "A slider is missing."},
    {"lang47", "Something is missing."},
    {"lang48", "A tool is needed to pry it open. "},
    // Level 8: its pick-ups that stay silent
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

// Overwrites count whatever it held. The rows live as long as the program and are not the caller's
// to free. No end marker follows them, and a null text is an ordinary row, so a loop must stop at
// count.
const LangRow* langRows(size_t& count) {
    // Bytes of the whole array over bytes of one row, so the count follows the table: three rows
    // of 16 bytes give 48 / 16 = 3.
    count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

}  // namespace game
