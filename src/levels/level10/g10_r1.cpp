/*
 * Holds room 1 on its first frame and ties two children to the use of two items.
 */
#include "g10_r1.h"

namespace game::level10 {

g10_r1::g10_r1(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    showWhileUsed({{"szblock", "g10_szblock"}, {"z1", "g10_crowbar"}});
}

rt::Needs g10_r1::needs() { return rt::Needs().child("szblock").child("z1"); }

}  // namespace game::level10
