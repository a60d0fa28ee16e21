/*
 * Sets the room's pictures once, at construction, from stored flags and the items found or used.
 * The star needs both the handle down and the star not yet found, so it goes once taken.
 */
#include "g7_r2.h"

#include "Level7Store.h"

namespace game::level7 {

g7_r2::g7_r2(const rt::ClipInit& init) : View(init) {
    stop();
    bool down = Level7Store::flag(_r, Level7Store::kHandleDown);
    show("wallbrick", found("g7_btn"));
    show("block", used("g7_btn"));
    show("pan", Level7Store::flag(_r, Level7Store::kJOpen));
    show("lahua", used("g7_ring"));
    show("lahua_down", down);
    show("starr", down && !found("g7_starr"));
}

rt::Needs g7_r2::needs() {
    return rt::Needs().child("wallbrick").child("block").child("pan").child("lahua").child("lahua_down").child("starr");
}

}  // namespace game::level7
