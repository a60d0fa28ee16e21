/*
 * Gives a lock its common ending: "open" plays the sound, shows the prize unless it was found,
 * then calls onOpen(). Derived constructors enter their own first state and call hookTaps()
 * themselves.
 */
#include "PrizeLock.h"

namespace game::level6 {

PrizeLock::PrizeLock(const rt::ClipInit& init, PrizeSetup setup) : View(init), setup_(std::move(setup)) {
    stop();
    onState("open", [this] {
        if (!setup_.sound.empty()) sound(setup_.sound);
        gotoAndStop("open");
        show(setup_.prize, !found(setup_.prize));
        onOpen();
    });
}

rt::Needs PrizeLock::needsOf(const PrizeSetup& s) {
    rt::Needs n;
    n.label("open").child(s.prize);
    return n;
}

void PrizeLock::openAfter(double ms) {
    // Copied so that the second callback can play it without this view.
    std::string s = setup_.sound;
    laterBeyond(ms, [this] { setState("open"); }, [s](MainGame& root) {
        if (!s.empty()) root.playmusic(s);
    });
}

void PrizeLock::onTap(const std::string& name, rt::Event& e) {
    if (name == setup_.prize) pick(setup_.prize, setup_.prizeText);
    else onOtherTap(name, e);
}

}  // namespace game::level6
