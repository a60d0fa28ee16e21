/*
 * Runs a puzzle of two-frame tiles. Taps flip a tile between frames 1 and 2 while the state is
 * wait, and solved() is checked after each flip; success enters opened, which freezes the tiles
 * and offers g4_stone if it is not yet found.
 */
#include "g4_r3_wallleft.h"

namespace game::level4 {

rt::Needs g4_r3_wallleft::needs() {
    rt::Needs n;
    n.child("g4_stone").label("opened");
    for (int k = 0; k < kTiles; ++k) n.child("n" + std::to_string(k));
    return n;
}

g4_r3_wallleft::g4_r3_wallleft(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        addFrameScript(1, [this] { stop(); });
    });
    onState("opened", [this] { enterOpened(); });
    setState("wait");
    hookTaps();
    for (int k = 0; k < kTiles; ++k)
        if (rt::MovieClip* t = tile(k)) {
            t->mouseChildren = false;
            t->gotoAndStop(2);
        }
}

int g4_r3_wallleft::tileIndex(const std::string& name) const {
    for (int k = 0; k < kTiles; ++k)
        if (name == "n" + std::to_string(k)) return k;
    return -1;
}

// resultData lists forbidden frames, so a match means failure. With every tile starting on 2, tile
// 0 (entry 2) must be flipped, while tile 2 (entry 1) is already right. A missing tile also fails.
bool g4_r3_wallleft::solved() const {
    for (int k = 0; k < kTiles; ++k) {
        rt::MovieClip* t = tile(k);
        if (!t || t->currentFrame() == resultData[static_cast<size_t>(k)]) return false;
    }
    return true;
}

void g4_r3_wallleft::onTap(const std::string& name, rt::Event&) {
    if (name == "g4_stone") return void(pick("g4_stone", "g4_r3_wallleft_01"));
    int k = tileIndex(name);
    rt::MovieClip* t = k >= 0 && inState({"wait"}) ? tile(k) : nullptr;
    if (!t) return;
    sound("btnstone");
    t->gotoAndStop(t->currentFrame() == 1 ? 2 : 1);
    if (solved()) setState("opened");
}

// The tiles keep the pattern that opened the wall and take no more taps.
void g4_r3_wallleft::enterOpened() {
    sound("bgm_ok");
    gotoAndStop("opened");
    for (int k = 0; k < kTiles; ++k)
        if (rt::MovieClip* t = tile(k)) t->mouseEnabled = false;
    show("g4_stone", !found("g4_stone"));
}

}  // namespace game::level4
