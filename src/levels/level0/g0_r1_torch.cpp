/*
 * Leads the torch from held to taken through the states "wait", "turning", "ready" and "no-torch".
 * Using the coin starts the turning animation, and the script on its last frame, not the tap,
 * moves on to "ready". Only there does a tap on the torch's area pick it up. On a new visit the
 * found and used flags choose the state again.
 */
#include "g0_r1_torch.h"

#include "runtime/TextField.h"

namespace game::level0 {

rt::Needs g0_r1_torch::needs() {
    return rt::Needs().child("g0_torch").child("g0_torch_area").child("tip_bolt").child("tip_coin")
        .child("tip_torch").label("no-torch").label("ready").label("turning");
}

g0_r1_torch::g0_r1_torch(const rt::ClipInit& init) : View(init) {
    declareStates();
    setTips();
    // The script is added before the first setState, and it is what ends "turning": without it the
    // clip would play past frame 18 and the torch could not be taken.
    addFrameScript(kTurnedFrame, *this, [this] {
        stop();
        setState("ready");
    });
    setState("wait");
    hookTaps();
}

void g0_r1_torch::declareStates() {
    onState("wait", [this] { enterWait(); });
    onState("turning", [this] { enterTurning(); });
    onState("ready", [this] { enterReady(); });
    onState("no-torch", [this] { gotoAndStop("no-torch"); });
}

void g0_r1_torch::setTips() {
    rt::MovieClip* bolt = clip("tip_bolt");
    if (auto* t = bolt ? bolt->childAs<rt::TextField>("textfield") : nullptr) t->text = text("g0_r1_torch_03");
    bool coinReady = found("g0_coin") && !used("g0_coin");
    show("tip_bolt", coinReady);
    show("tip_coin", coinReady);
    show("tip_torch", used("g0_coin") && !found("g0_torch"));
}

void g0_r1_torch::enterWait() {
    stop();
    // Both tests run in turn: with the coin used and the torch already found, the view passes
    // through "ready" and ends in "no-torch".
    if (used("g0_coin")) setState("ready");
    if (found("g0_torch")) setState("no-torch");
}

void g0_r1_torch::enterTurning() { gotoAndPlay("turning"); }

void g0_r1_torch::enterReady() {
    gotoAndStop("ready");
    // Only the tap area is shown here; the torch picture stays hidden until onTorch needs it as
    // the start of the flight.
    show("g0_torch_area", !found("g0_torch"));
    show("g0_torch", false);
    show("tip_torch", used("g0_coin") && !found("g0_torch"));
}

void g0_r1_torch::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") onBolt();
    else if (name == "g0_torch_area" && state_ == "ready") onTorch();
}

void g0_r1_torch::onBolt() {
    if (!useSelected("g0_coin", {}, "g0_r1_torch_01")) return;
    setState("turning");
    show("tip_coin", false);
    show("tip_torch", true);
}

// The picture flies from where the torch lies, so it is shown before the pick-up.
void g0_r1_torch::onTorch() {
    rt::DisplayObject* torch = child("g0_torch");
    if (!torch || !bar()) return;
    torch->visible = true;
    bar()->pickItem(*torch, "g0_r1_torch_02");
    setState("no-torch");
    show("tip_torch", false);
}

}  // namespace game::level0
