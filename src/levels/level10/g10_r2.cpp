/*
 * Ties two children of room 2 to used items, but the bowl to being found, so it is gone once
 * taken.
 */
#include "g10_r2.h"

namespace game::level10 {

g10_r2::g10_r2(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    showWhileUsed({{"tkey", "g10_tkey"}, {"lblock", "g10_lblock"}});
    show("bowl", !found("g10_bowl"));
}

rt::Needs g10_r2::needs() { return rt::Needs().child("tkey").child("lblock").child("bowl"); }

}  // namespace game::level10
