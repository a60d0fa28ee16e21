/*
 * Runs the close-up as a state machine driven by one SocketSetup. onTap() uses the item, opens the
 * socket or takes the prize, and the state entries show the parts and move the view. begin()
 * enters "wait" at once, which can lead straight on to "ready" or the open state and call the
 * hooks on the way. It therefore runs from the derived constructor, where the hooks reach the
 * derived versions.
 */
#include "Socket.h"

namespace game::common {

Socket::Socket(const rt::ClipInit& init, SocketSetup setup) : View(init), setup_(std::move(setup)) {
    // With the default filled in here, opensOnTap() has only a plain name, "*" and "-" to tell
    // apart.
    if (setup_.opener.empty()) setup_.opener = setup_.placed;
    stop();
    onState("wait", [this] { enterWait(); });
    onState("ready", [this] { enterReady(); });
    onState(setup_.openingState, [this] { enterOpening(); });
    onState(setup_.openState, [this] { enterOpened(); });
}

rt::Needs Socket::needsOf(const SocketSetup& s) {
    rt::Needs n;
    for (const std::string* c : {&s.area, &s.placed, &s.prize})
        if (!c->empty()) n.child(*c);
    for (const FrameRef* f : {&s.ready, &s.openFrom, &s.opened, &s.prizeFrom}) {
        if (!f->label.empty()) n.label(f->label);
        n.atLeast(f->number);
    }
    return n;
}

void Socket::begin() {
    if (setup_.partMoves) armPart(setup_.placed, [this] { partDone(); });
    int rest = setup_.opened.in(*this);
    if (!setup_.openFrom.empty() && rest > 0)
        addFrameScript(rest, *this, [this] {
            // With playsOpen the open state is already entered and only the play has to stop;
            // otherwise this script ends the opening. The state check keeps it from entering the
            // open state again when enterOpened() itself stops on this frame.
            if (setup_.playsOpen) stop();
            else if (state() == setup_.openingState) setState(setup_.openState);
        });
    if (!setup_.prizeFrom.empty() && setup_.prizeFrom.in(*this) > 0)
        addFrameScript(setup_.prizeFrom.in(*this), *this, [this] { show(setup_.prize, !found(setup_.prize)); });
    setState("wait");
    hookTaps();
}

void Socket::enterWait() {
    gotoAndStop(1);
    show(setup_.prize, false);
    show(setup_.placed, itemIn());
    show(setup_.area, setup_.keepArea || !itemIn());
    onWait();
    // If onWait() has moved the view to another state, the choices below must not override it.
    if (!inState({"wait"})) return;
    // The kept flag comes before the revisit rule, so even a Closed socket comes back open once
    // its key holds true.
    if (keptOpen()) return setState(setup_.openState);
    if (!itemIn() || setup_.revisit == SocketSetup::Revisit::Closed) return;
    setState(setup_.revisit == SocketSetup::Revisit::Opened || setup_.opensAtUse ? setup_.openState : "ready");
}

void Socket::enterReady() {
    setup_.ready.stopAt(*this);
    show(setup_.placed, true);
    show(setup_.area, setup_.keepArea);
    onReady();
}

void Socket::open() {
    // "wait" is allowed for two cases: a Closed socket visited again with its item in, and
    // opensAtUse, where onTap() calls this straight after the use without passing through "ready".
    if (!inState({"ready", "wait"}) || !itemIn()) return;
    setState(setup_.playsOpen ? setup_.openState : setup_.openingState);
}

bool Socket::keptOpen() { return !setup_.keptAs.empty() && _r && _r->getData(setup_.keptAs, false) == true; }

void Socket::enterOpening() {
    if (!setup_.keptAs.empty() && _r) _r->setData(setup_.keptAs, true);
    if (!setup_.openSound.empty()) sound(setup_.openSound);
    onOpening();
    if (setup_.partMoves) {
        // The state moves on in partDone() when the part's animation ends; if the part is missing,
        // the steps below open the socket instead.
        if (rt::MovieClip* part = clip(setup_.placed)) {
            part->mouseEnabled = false;
            part->play();
            return;
        }
    }
    // With both frames given, the script set in begin() enters the open state later; without them
    // nothing would, so the last line does it now.
    if (!setup_.openFrom.empty() && !setup_.opened.empty()) return setup_.openFrom.playFrom(*this);
    setState(setup_.openState);
}

void Socket::enterOpened() {
    if (setup_.playsOpen) {
        if (!setup_.openSound.empty()) sound(setup_.openSound);
        // This runs at each entry to the open state, so a revisit that comes back open plays the
        // opening again.
        setup_.openFrom.playFrom(*this);
    } else {
        setup_.opened.stopAt(*this);
        stop();
    }
    show(setup_.area, setup_.keepArea);
    show(setup_.prize, !found(setup_.prize));
    onOpened();
}

bool Socket::opensOnTap(const std::string& name) const {
    if (setup_.opener == "-") return false;
    if (setup_.opener == "*") return name != setup_.area && name != setup_.prize;
    return name == setup_.opener;
}

void Socket::onTap(const std::string& name, rt::Event& e) {
    if (!setup_.prize.empty() && name == setup_.prize) {
        // Only prizeFrom can show the picture before the socket is open, so only then is the state
        // checked as well.
        if (prizeTakeable() && (setup_.prizeFrom.empty() || inState({setup_.openState.c_str()})))
            pick(setup_.prize, setup_.prizeText);
    } else if (name == setup_.area && inState({"wait"})) {
        if (!useSelected(setup_.item, setup_.useText, setup_.missingText)) return;
        if (!setup_.useSound.empty()) sound(setup_.useSound);
        if (setup_.opensAtUse) open();
        else setState("ready");
    } else if ((inState({"ready"}) || (inState({"wait"}) && itemIn())) && opensOnTap(name)) {
        open();
    } else {
        onOtherTap(name, e);
    }
}

}  // namespace game::common
