/*
 * A stopped view that shows g2_butterfly at construction unless it was already found, and hands a
 * tap on it to pick.
 */
#include "g2_r4doortop.h"

namespace game::level2 {

rt::Needs g2_r4doortop::needs() { return rt::Needs().child("g2_butterfly"); }

g2_r4doortop::g2_r4doortop(const rt::ClipInit& init) : Level2View(init) {
    stop();
    show("g2_butterfly", !found("g2_butterfly"));
    hookTaps();
}

void g2_r4doortop::onTap(const std::string& name, rt::Event&) {
    if (name == "g2_butterfly") pick("g2_butterfly", 208);
}

}  // namespace game::level2
