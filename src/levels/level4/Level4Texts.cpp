/*
 * Holds the level's texts as a compile-time table of key and text, handed out by Level4::texts().
 * The views pass the same keys to calls such as pick() and useSelected(), so a key renamed here
 * must be renamed there too. Each key is a view's class name followed by a two-digit number.
 */
#include "Level4.h"

namespace game::level4 {

namespace {
// Texts are kept exactly as shown.
constexpr LangRow kRows[] = {
    {"g4_r1_desk_01", "You get a screwdriver."},
    {"g4_r1_guice_01", "It's locked."},
    {"g4_r1_guice_02", "You get a fang."},
    {"g4_r1_z1_01", "You get a sharped stick."},
    {"g4_r2_corner_01", "You get a ring."},
    {"g4_r2_corner_02", "A ring is in the wall."},
    {"g4_r2_dun_01", "Something is missing."},
    {"g4_r2_dun_02", "You get a handle."},
    {"g4_r2_monster_01", "A fang is missing."},
    {"g4_r2_monster_02", "You get an odd object."},
    {"g4_r2_zu2_01", "A button is missing."},
    {"g4_r2_zu2_02", "You get a key."},
    {"g4_r3_chains_01", "You get a chain."},
    {"g4_r3_chains_02", "It's fixed."},
    {"g4_r3_desk_01", "One item is missing."},
    {"g4_r3_desk_02", "You get a handle."},
    {"g4_r3_wall_01", "It's locked."},
    {"g4_r3_wallleft_01", "You get a stone."},
    {"g4_r3_wb_01", "A handle is missing."},
    {"g4_r3_wb_02", "The screws must be removed."},
    {"g4_r3_wb_03", "You get the door key."},
    {"g4_r4_base_01", "Something is missing."},
    {"g4_r4_base_02", "You get a stone button."},
    {"g4_r4_door_01", "A handle is missing."},
    {"g4_r4_door_02", "A chain is needed."},
    {"g4_r4_door_03", "You get a luminous object."},
    {"g4_r4_wb_01", "You get a star."},
    {"g4_r4_zu_01", "Something is missing."},
};
}  // namespace

// The table has internal linkage, so other source files reach it through this method. Its static
// storage keeps the rows alive for the whole program, whoever holds on to them.
LangRows Level4::texts() const { return kRows; }

}  // namespace game::level4
