#include "g5_r3_z1.h"

namespace game::level5 {

g5_r3_z1::g5_r3_z1(const rt::ClipInit& init) : View(init) {
    stop();
    show("g5_knife", false);
    show("knife", !found("g5_knife"));
    hookTaps();
}

// The dagger as drawn gives way to the item's picture, which is the one that flies.
void g5_r3_z1::onTap(const std::string& name, rt::Event&) {
    if (name != "knife" || !hasRoomFor("g5_knife")) return;
    show("knife", false);
    show("g5_knife", true);
    pick("g5_knife", 532);
}

}  // namespace game::level5
