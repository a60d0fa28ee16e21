#include "g2_r2yy.h"

namespace game::level2 {

rt::Needs g2_r2yy::needs() { return rt::Needs().child("g2_hammer").child("hammer"); }

g2_r2yy::g2_r2yy(const rt::ClipInit& init) : Level2View(init) {
    stop();
    show("g2_hammer", false);
    show("hammer", !found("g2_hammer"));
    hookTaps();
}

// The shown hammer swaps for the item-named picture, the one that flies into the bar.
void g2_r2yy::onTap(const std::string& name, rt::Event&) {
    if (name != "hammer" || !hasRoomFor("g2_hammer")) return;
    show("g2_hammer", true);
    show("hammer", false);
    pick("g2_hammer", 207);
}

}  // namespace game::level2
