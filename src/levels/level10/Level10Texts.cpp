/*
 * Holds the level's messages as rows of key and text and hands the table out whole. The numbers
 * the views pass match the digits of the keys: g10_mc_brick_m picks up its button with 1020, and
 * lang1020 is the text for that button. Rows must be found by key, not by position, since 1037 and
 * 1040 have no row: lang1047 is the 45th. Nor does a text point to one key, as "It's open." stands
 * under 1011, 1016 and 1039.
 */
#include "Level10.h"

namespace game::level10 {

namespace {
// Texts are kept exactly as shown.
constexpr LangRow kRows[] = {
    {"lang1001", "You get a bowl."},
    {"lang1002", "It's a scorpion. You can't touch it."},
    {"lang1003", "The scorpion is catched."},
    {"lang1004", "You get two blocks of stone."},
    {"lang1005", "There're two hole."},
    {"lang1006", "The stones are installed."},
    {"lang1007", "You get a flower-shaped object."},
    {"lang1008", "The flower is installed."},
    {"lang1009", "You get a triangle object."},
    {"lang1010", "The triangle is installed."},
    {"lang1011", "It's open."},
    {"lang1012", "You get a pair of pliers."},
    {"lang1013", "The key hole is blocked."},
    {"lang1014", "The hole is clean."},
    {"lang1015", "It's locked."},
    {"lang1016", "It's open."},
    {"lang1017", "You get a dagger."},
    {"lang1018", "The tile is different from the others."},
    {"lang1019", "The tile is removed."},
    {"lang1020", "You get a X-shaped button."},
    {"lang1021", "It's a X-shaped hole."},
    {"lang1022", "The button is installed."},
    {"lang1023", "You get a box."},
    {"lang1024", "You get a six legged object."},
    {"lang1025", "Something is missing."},
    {"lang1026", "The object is installed."},
    {"lang1027", "You get a small key."},
    {"lang1028", "The door is open."},
    {"lang1029", "You get a block."},
    {"lang1030", "The block is installed."},
    {"lang1031", "The hidden door is open."},
    {"lang1032", "You get a handle."},
    {"lang1033", "The handle is installed."},
    {"lang1034", "You get a fork."},
    {"lang1035", "You get a piece of old paper."},
    {"lang1036", "It's stuck on the board"},
    {"lang1038", "You get a piece of old paper."},
    {"lang1039", "It's open."},
    {"lang1041", "You get a crowbar."},
    {"lang1042", "The cover is removed."},
    {"lang1043", "You get a button."},
    {"lang1044", "The button is installed."},
    {"lang1045", "You get a horn."},
    {"lang1046", "The horn is installed."},
    {"lang1047", "You get a key."},
};
}  // namespace

// kRows lives as long as the program, so the result may refer to it without a copy.
LangRows Level10::texts() const { return kRows; }

}  // namespace game::level10
