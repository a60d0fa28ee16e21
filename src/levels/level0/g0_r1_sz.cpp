/*
 * Shows the paper and its hint until the paper is found; a tap hands it to the items bar, and
 * without a bar does nothing.
 */
#include "g0_r1_sz.h"

namespace game::level0 {

rt::Needs g0_r1_sz::needs() { return rt::Needs().child("g0_paper").child("tip1"); }

g0_r1_sz::g0_r1_sz(const rt::ClipInit& init) : View(init) {
    bool paperHere = !found("g0_paper");
    show("tip1", paperHere);
    show("g0_paper", paperHere);
    hookTaps();
}

void g0_r1_sz::onTap(const std::string& name, rt::Event& e) {
    if (name != "g0_paper" || !bar()) return;
    bar()->pickItem(*e.target, "g0_r1_sz_01");
    show("tip1", false);
}

}  // namespace game::level0
