/*
 * Keeps area1 and butterfly opposite: the empty socket shows until g2_butterfly is used, then the
 * installed clip takes its place, also on later visits.
 */
#include "g2_r1box.h"

namespace game::level2 {

rt::Needs g2_r1box::needs() { return rt::Needs().child("area1").child("butterfly"); }

g2_r1box::g2_r1box(const rt::ClipInit& init) : Level2View(init) {
    stop();
    bool in = used("g2_butterfly");
    show("butterfly", in);
    show("area1", !in);
    hookTaps();
}

void g2_r1box::onTap(const std::string& name, rt::Event&) {
    if (name != "area1" || !useSelected("g2_butterfly", 214, 235)) return;
    show("butterfly", true);
    show("area1", false);
}

}  // namespace game::level2
