/*
 * Sets up the room at construction from the used items and the g9_fish_op flag that g9_r2wallfish
 * keeps.
 */
#include "g9_r2.h"

namespace game::level9 {

rt::Needs g9_r2::needs() { return rt::Needs().child("fish").child("fishop").child("fishop/y6j").child("szon"); }

g9_r2::g9_r2(const rt::ClipInit& init) : Level9View(init) {
    stop();
    show("fish", used("g9_fish"));
    show("fishop", fields().g9_fish_op);
    // The star sits inside the compartment and needs its own test, since an open compartment may
    // already be empty.
    if (auto* open = childAs<rt::Container>("fishop"))
        if (rt::DisplayObject* star = open->child("y6j")) star->visible = !found("g9_y6j");
    show("szon", !used("g9_szkey"));
}

}  // namespace game::level9
