/*
 * Sets the room's two changing parts once, at construction, from which items have been used.
 */
#include "g9_r1.h"

namespace game::level9 {

rt::Needs g9_r1::needs() { return rt::Needs().child("dancer").child("hole"); }

g9_r1::g9_r1(const rt::ClipInit& init) : Level9View(init) {
    stop();
    show("dancer", used("g9_dancer"));
    show("hole", !used("g9_ypan"));
}

}  // namespace game::level9
