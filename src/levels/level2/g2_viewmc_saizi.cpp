#include "g2_viewmc_saizi.h"

#include "core/Viewmc.h"

namespace game::level2 {

namespace {
constexpr int kNailFrame = 2, kSieveFrame = 3;
}

rt::Needs g2_viewmc_saizi::needs() { return rt::Needs().child("g2_saizi2"); }

g2_viewmc_saizi::g2_viewmc_saizi(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] { onFirstFrame(); });
    addFrameScript(kNailFrame, *this, [this] { stop(); });
    addFrameScript(kSieveFrame, *this, [this] {
        stop();
        show("g2_saizi2", !found("g2_saizi2"));
    });
    hookTaps();
}

// The lid shows what was done to it, so a viewer closed half way loses nothing.
void g2_viewmc_saizi::onFirstFrame() {
    stop();
    if (used("g2_hammer")) gotoAndStop(kSieveFrame);
    else if (used("g2_nail")) gotoAndStop(kNailFrame);
}

void g2_viewmc_saizi::onTap(const std::string& name, rt::Event&) {
    int f = currentFrame();
    if (f == 1 && name == "area1") {
        if (useSelected("g2_nail", 220, {})) gotoAndStop(kNailFrame);
    } else if (f == kNailFrame && name == "area2") {
        strike();
    } else if (f == kSieveFrame) {
        takeSieve();
    }
}

void g2_viewmc_saizi::strike() {
    if (useSelected("g2_hammer", 221, {})) gotoAndStop(kSieveFrame);
}

// The lid is used up only as the sieve leaves it, so its slot takes the sieve.
void g2_viewmc_saizi::takeSieve() {
    if (found("g2_saizi2")) return;
    bar()->useItem("g2_saizi");
    if (!pick("g2_saizi2", 24)) return;
    if (auto* viewer = _r ? _r->childAs<Viewmc>("viewmc") : nullptr) viewer->close();
}

}  // namespace game::level2
