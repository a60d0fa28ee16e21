#include "Socket.h"

namespace game::common {

Socket::Socket(const rt::ClipInit& init, SocketSetup setup) : View(init), setup_(std::move(setup)) {
    if (setup_.opener.empty()) setup_.opener = setup_.placed;
    stop();
    onState("wait", [this] { enterWait(); });
    onState("ready", [this] { enterReady(); });
    onState("opening", [this] { enterOpening(); });
    onState("opened", [this] { enterOpened(); });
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
    if (setup_.partMoves) armPart(setup_.placed, [this] { setState("opened"); });
    if (!setup_.openFrom.empty() && !setup_.opened.empty() && setup_.opened.in(*this) > 0)
        addFrameScript(setup_.opened.in(*this), *this, [this] {
            if (inState({"opening"})) setState("opened");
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
    show(setup_.area, !itemIn());
    onWait();
    if (!itemIn() || !inState({"wait"})) return;
    setState(setup_.restoresOpened || setup_.opensAtUse ? "opened" : "ready");
}

void Socket::enterReady() {
    setup_.ready.stopAt(*this);
    show(setup_.placed, true);
    show(setup_.area, false);
    onReady();
}

void Socket::open() {
    if (inState({"ready", "wait"}) && itemIn()) setState("opening");
}

void Socket::enterOpening() {
    if (!setup_.openSound.empty()) sound(setup_.openSound);
    onOpening();
    if (setup_.partMoves) {
        if (rt::MovieClip* part = clip(setup_.placed)) {
            part->mouseEnabled = false;
            part->play();
            return;
        }
    }
    if (!setup_.openFrom.empty() && !setup_.opened.empty()) return setup_.openFrom.playFrom(*this);
    setState("opened");
}

void Socket::enterOpened() {
    setup_.opened.stopAt(*this);
    stop();
    show(setup_.area, false);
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
        if (setup_.prizeFrom.empty() || inState({"opened"})) pick(setup_.prize, setup_.prizeText);
    } else if (name == setup_.area && inState({"wait"})) {
        if (!useSelected(setup_.item, setup_.useText, setup_.missingText)) return;
        if (!setup_.useSound.empty()) sound(setup_.useSound);
        if (setup_.opensAtUse) open();
        else setState("ready");
    } else if (inState({"ready"}) && opensOnTap(name)) {
        open();
    } else {
        onOtherTap(name, e);
    }
}

}  // namespace game::common
