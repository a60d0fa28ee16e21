/*
 * Guards the door key with the rope clip `lines`, whose current frame is the state: 1 is bound, 2
 * is broken. area1 takes g2_qian2 to break it, and area2 gives the key only afterwards.
 */
#include "g2_r2ct.h"

namespace game::level2 {

rt::Needs g2_r2ct::needs() { return rt::Needs().child("dkey").child("g2_doorkey").child("lines"); }

g2_r2ct::g2_r2ct(const rt::ClipInit& init) : Level2View(init) {
    stop();
    show("g2_doorkey", false);
    if (rt::MovieClip* r = rope()) {
        r->addFrameScript(1, *this, [r] { r->stop(); });
        r->addFrameScript(2, *this, [r] { r->stop(); });
        // A rope broken on an earlier visit stays broken.
        r->gotoAndStop(used("g2_qian2") ? 2 : 1);
    }
    if (found("g2_doorkey")) show("dkey", false);
    hookTaps();
}

rt::MovieClip* g2_r2ct::rope() const { return clip("lines"); }

void g2_r2ct::onTap(const std::string& name, rt::Event&) {
    rt::MovieClip* r = rope();
    if (!r) return;
    if (name == "area1" && r->currentFrame() == 1) {
        if (useSelected("g2_qian2", 227, 228)) r->gotoAndStop(2);
    } else if (name == "area2" && r->currentFrame() == 2) {
        takeKey();
    }
}

// The key drawn in the cabinet swaps for the item-named picture that flies.
void g2_r2ct::takeKey() {
    // Room is checked before the swap, so a full bar leaves dkey in its place.
    if (found("g2_doorkey") || !hasRoomFor("g2_doorkey")) return;
    show("dkey", false);
    show("g2_doorkey", true);
    pick("g2_doorkey", 202);
}

}  // namespace game::level2
