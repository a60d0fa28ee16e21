#include "g8_r1_guijia.h"

#include <algorithm>
#include <iterator>

namespace game::level8 {

namespace {
constexpr double kSettle = 200;  // ms from a tile's tap to its verdict
std::string tileName(int k) { return "b" + std::to_string(k); }
}  // namespace

g8_r1_guijia::g8_r1_guijia(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    onState("wait", [this] {
        show("g8_ff", false);
        show("box", false);
        darken();
    });
    onState("open", [this] {
        if (opened_) return;
        opened_ = true;
        sound("puz_pass3");
        // The tiles' own switch: the view's, which the tap's verdict turns back on, stays apart.
        for (int k = 1; k <= kTiles; ++k)
            if (rt::DisplayObject* t = child(tileName(k))) t->mouseEnabled = false;
        show("box", true);
        show("g8_ff", !found("g8_ff"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r1_guijia::needs() {
    rt::Needs n;
    n.child("box").child("g8_ff");
    for (int k = 1; k <= kTiles; ++k) n.child(tileName(k));
    return n;
}

bool g8_r1_guijia::inAnswer(int tile) { return std::find(std::begin(kAnswer), std::end(kAnswer), tile) != std::end(kAnswer); }

bool g8_r1_guijia::lit(int tile) const {
    const rt::DisplayObject* t = child(tileName(tile));
    return t && t->alpha >= 1;
}

// Dark tiles are fully transparent and still take taps.
void g8_r1_guijia::darken() {
    for (int k = 1; k <= kTiles; ++k)
        if (rt::DisplayObject* t = child(tileName(k))) t->alpha = 0;
}

void g8_r1_guijia::onTap(const std::string& name, rt::Event&) {
    if (int k = numbered(name, "b", 1, kTiles)) light(k);
    else if (name == "g8_ff") pick("g8_ff", "g8_r1_guijia_01");
}

// The panel takes no taps while a tile's verdict is pending.
void g8_r1_guijia::light(int tile) {
    mouseChildren = false;
    if (rt::DisplayObject* t = child(tileName(tile))) t->alpha = 1;
    later(kSettle, [this, tile] { settle(tile); });
}

void g8_r1_guijia::settle(int tile) {
    if (!inAnswer(tile)) darken();
    bool right = true;
    for (int k = 1; k <= kTiles; ++k) right = right && lit(k) == inAnswer(k);
    if (right) setState("open");
    mouseChildren = true;
}

}  // namespace game::level8
