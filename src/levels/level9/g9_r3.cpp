/*
 * Sets up the room at construction: the button and leaf follow their used items, and the open lock
 * follows g9_r3y_op.
 */
#include "g9_r3.h"

namespace game::level9 {

rt::Needs g9_r3::needs() { return rt::Needs().child("eyeblock").child("sd").child("r3yop").child("r3yop/star"); }

g9_r3::g9_r3(const rt::ClipInit& init) : Level9View(init) {
    stop();
    showWhileUsed({{"eyeblock", "g9_eyeblock"}, {"sd", "g9_sd"}});
    show("r3yop", fields().g9_r3y_op);
    // The star is hidden separately, because the lock stays open after it is taken.
    if (auto* open = childAs<rt::Container>("r3yop"))
        if (rt::DisplayObject* star = open->child("star")) star->visible = !found("g9_star");
}

}  // namespace game::level9
