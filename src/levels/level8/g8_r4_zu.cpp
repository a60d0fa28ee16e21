/*
 * Handles a cabinet opened with g8_key1 and a turning top that works whatever the cabinet's state.
 * Taps on the area use the key and ask for "open"; taps on topp step it one frame, and its frame 3
 * shows g8_symbol unless it has been found.
 */
#include "g8_r4_zu.h"

namespace game::level8 {

namespace {
constexpr int kSymbolFrame = 3;  // the top's position that holds the symbol
}

g8_r4_zu::g8_r4_zu(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    if (rt::MovieClip* top = clip("topp"))
        top->addFrameScript(kSymbolFrame, *this, [this, top] {
            if (rt::DisplayObject* symbol = top->child("g8_symbol")) symbol->visible = !found("g8_symbol");
        });
    onState("wait", [this] {
        if (rt::MovieClip* top = clip("topp")) top->stop();
    });
    onState("open", [this] {
        // Each tap on the area after the key is used asks for "open" again, so the work is done
        // once only.
        if (opened_) return;
        opened_ = true;
        gotoAndStop("open");
        show("g8_s", !found("g8_s"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r4_zu::needs() {
    return rt::Needs().child("area").child("topp").child("topp/g8_symbol").child("g8_s").label("open");
}

void g8_r4_zu::turnTop() {
    rt::MovieClip* top = clip("topp");
    if (!top) return;
    // The positions wrap round: with four frames, 3 goes to 4 and 4 goes back to 1.
    top->gotoAndStop(top->currentFrame() >= top->totalFrames() ? 1 : top->currentFrame() + 1);
}

void g8_r4_zu::onTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        // A key used on an earlier visit is not asked for again, but it still takes a tap to open.
        if (used("g8_key1")) return setState("open");
        if (useSelected("g8_key1", {}, "g8_r4_zu_01")) setState("open");
    } else if (name == "topp") {
        turnTop();
    } else if (name == "g8_symbol") {
        // The symbol is a child of topp, so it is fetched from there and handed to the bar
        // directly, and only while visible.
        rt::MovieClip* top = clip("topp");
        rt::DisplayObject* symbol = top ? top->child("g8_symbol") : nullptr;
        if (symbol && symbol->visible && bar()) bar()->pickItem(*symbol, "g8_r4_zu_02");
    } else if (name == "g8_s") {
        pick("g8_s", "g8_r4_zu_03");
    }
}

}  // namespace game::level8
