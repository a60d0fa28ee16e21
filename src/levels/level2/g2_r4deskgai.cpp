/*
 * Sets g2_gem visible at construction unless it was already found, and hands a tap on it to pick.
 */
#include "g2_r4deskgai.h"

namespace game::level2 {

rt::Needs g2_r4deskgai::needs() { return rt::Needs().child("g2_gem"); }

g2_r4deskgai::g2_r4deskgai(const rt::ClipInit& init) : Level2View(init) {
    stop();
    show("g2_gem", !found("g2_gem"));
    hookTaps();
}

void g2_r4deskgai::onTap(const std::string& name, rt::Event&) {
    if (name == "g2_gem") pick("g2_gem", 203);
}

}  // namespace game::level2
