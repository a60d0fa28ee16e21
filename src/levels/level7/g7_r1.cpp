/*
 * Picks the wall pictures once, at construction, from the run's stored flags and the items already
 * used. The handle shows only after it is placed and before the light is solved.
 */
#include "g7_r1.h"

#include "Level7Store.h"

namespace game::level7 {

g7_r1::g7_r1(const rt::ClipInit& init) : View(init) {
    stop();
    bool lit = Level7Store::flag(_r, Level7Store::kLightSolved);
    show("snake", Level7Store::flag(_r, Level7Store::kSnakeSolved));
    show("xiezi", Level7Store::flag(_r, Level7Store::kXieziSolved));
    show("light", lit);
    show("handle", !lit && used("g7_handle"));
    show("xiezi_panel", used("g7_btn"));
}

rt::Needs g7_r1::needs() { return rt::Needs().child("snake").child("xiezi").child("light").child("handle").child("xiezi_panel"); }

}  // namespace game::level7
