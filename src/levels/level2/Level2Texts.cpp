/*
 * Holds the level's message table and hands it out whole. The other classes name a row by its
 * number alone: 201 in g2_r1ball means lang201, the text for the key. A renumbered row would
 * therefore change what those classes say without any compile error. The numbers have gaps: there
 * is no row for 229 to 231 or for 234, so a new caller must not count on an unbroken range.
 */
#include "Level2.h"

namespace game::level2 {

namespace {
// Texts are kept exactly as shown, trailing blanks included.
// It also shows lang24, a row of level 1.
constexpr LangRow kRows[] = {
    {"lang201", "You get a key."},
    {"lang202", "You get the door key."},
    {"lang203", "You get a yellow stone ball."},
    {"lang204", "You get an odd object."},
    {"lang205", "You get a round lid."},
    {"lang206", "You get a hard nail."},
    {"lang207", "You get an hammer."},
    {"lang208", "You get a butterfly-shaped object."},
    {"lang209", "You get an iron stick."},
    {"lang210", "You get a three-ears handle."},
    {"lang211", "You get a stone flake."},
    {"lang212", "You get a lozenge."},
    {"lang213", "You get a triangular handle."},
    {"lang214", "The butterfly is installed."},
    {"lang215", "The odd object is installed."},
    {"lang216", "The flake is installed. "},
    {"lang217", "The yellow stone ball is installed."},
    {"lang218", "The cabinet is open."},
    {"lang219", "The handle is inserted."},
    {"lang220", "The nail is set on the lid. "},
    {"lang221", "A sieve is made."},
    {"lang222", "The three-ears object is installed ."},
    {"lang223", "The lozenge is installed."},
    {"lang224", "The iron stick is put into the stove."},
    {"lang225", "You get a red-hot iron stick."},
    {"lang226", "It's a hot stove."},
    {"lang227", "The rope is broken."},
    {"lang228", "It's bound by a thin rope."},
    {"lang232", "The door is locked. "},
    {"lang233", "The door is open. "},
    {"lang235", "Something is missing"},
    {"lang236", "It's locked!"},
    {"lang237", "Get the old paper"},
};
}  // namespace

// kRows has static storage, so the rows stay valid for the whole program.
LangRows Level2::texts() const { return kRows; }

}  // namespace game::level2
