/*
 * Ties three pictures to the use of their items, once, at construction.
 */
#include "g7_r4.h"

namespace game::level7 {

g7_r4::g7_r4(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"btn_top", "g7_ybtn"}, {"yy", "g7_hammer"}, {"ball", "g7_ball"}});
}

rt::Needs g7_r4::needs() { return rt::Needs().child("btn_top").child("yy").child("ball"); }

}  // namespace game::level7
