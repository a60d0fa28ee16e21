/*
 * Holds room 3 on its first frame and ties three children to the use of their items.
 */
#include "g10_r3.h"

namespace game::level10 {

g10_r3::g10_r3(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    showWhileUsed({{"flowerkey", "g10_flowerkey"}, {"hkey", "g10_hkey"}, {"triangle", "g10_triangle"}});
}

rt::Needs g10_r3::needs() { return rt::Needs().child("flowerkey").child("hkey").child("triangle"); }

}  // namespace game::level10
