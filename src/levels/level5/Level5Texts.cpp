/*
 * Supplies the level's messages as a fixed table of key and text. Rows are known by their key and
 * not by position, since the numbering has gaps: lang501 is followed by lang503, and lang529 by
 * lang532. Blanks at the end of texts such as lang516 and lang520 belong to them.
 */
#include "Level5.h"

namespace game::level5 {

namespace {
// Texts are kept exactly as shown, trailing blanks included.
constexpr LangRow kRows[] = {
    {"lang501", "You get a square slate."},
    {"lang503", "You get a hexagon."},
    {"lang504", "You get a flat pry bar."},
    {"lang505", "You get a key."},
    {"lang506", "You get a special wrench."},
    {"lang507", "You get a round button."},
    {"lang508", "You get a small key."},
    {"lang509", "You get a star."},
    {"lang510", "You get a leaf."},
    {"lang511", "You get a U-shaped object."},
    {"lang512", "You get a wolf head."},
    {"lang513", "You get a pin."},
    {"lang514", "The hexagon is installed."},
    {"lang515", "The pin is installed."},
    {"lang516", "The U-shaped object is installed. "},
    {"lang517", "The button is installed."},
    {"lang518", "The star is installed."},
    {"lang519", "The handle is installed."},
    {"lang520", "The door is open. "},
    {"lang521", "It's locked."},
    {"lang522", "The wolf head is installed."},
    {"lang523", "The rotary handle is installed."},
    {"lang524", "The drawer is open."},
    {"lang525", "The slate is placed."},
    {"lang526", "The handle is pull out."},
    {"lang527", "The dark compartment is open."},
    {"lang528", "Something is missing."},
    {"lang529", "The leaf is installed. "},
    {"lang532", "You get a sharp dagger."},
    {"lang533", "The partition is pried up."},
    {"lang534", "It's a small hole"},
    {"lang535", "a special handle."},
    {"lang536", "Fire,it's too hot"},
    {"lang537", "Can't open"},
};
}  // namespace

// The array converts to LangRows on return, so a new row needs no count to be updated. The table
// has static storage and lasts as long as the program runs.
LangRows Level5::texts() const { return kRows; }

}  // namespace game::level5
