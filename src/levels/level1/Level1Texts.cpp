/*
 * Holds the level's messages as pairs of key and text, and hands the table out through texts().
 * Views name a message by number: r1_tan picks up g1_btn with 1, which matches "lang1", the stone
 * button. The numbers have gaps, so a row must be found by its key and not by its position:
 * "lang3" is the second row.
 */
#include "Level1.h"

namespace game::level1 {

namespace {
// Texts are kept exactly as shown, trailing blanks included.
constexpr LangRow kRows[] = {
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
};
}  // namespace

// The table has static storage, so the result stays valid even where LangRows merely refers to the
// rows.
LangRows Level1::texts() const { return kRows; }

}  // namespace game::level1
