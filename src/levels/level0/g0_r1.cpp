/*
 * Takes the room from "wait" through "spider-leaving", while the spider's clip plays out, to
 * "no-spider", where the spider is removed and t_r1_zz shows. A tap on the spider with the torch
 * selected starts this, and a visit after the torch was used goes from "wait" straight to
 * "no-spider". The item flags also choose the room's frame, the hints and how the door stands.
 */
#include "g0_r1.h"

#include "runtime/App.h"
#include "runtime/TextField.h"

namespace game::level0 {

rt::Needs g0_r1::needs() {
    return rt::Needs().child("door").child("spider").child("t_r1_zz").child("tip_coin").child("tip_doorkey")
        .child("tip_lock").child("tip_paper").child("tip_spider").child("tip_torch").label("no-torch");
}

g0_r1::g0_r1(const rt::ClipInit& init) : View(init) {
    stop();
    if (found("g0_torch")) gotoAndStop("no-torch");
    setTips();
    if (auto* spider = clip("tip_spider"))
        if (auto* t = spider->childAs<rt::TextField>("textfield")) t->text = text("g0_r1_02");
    declareStates();
    setState("wait");
    hookTaps();
}

void g0_r1::declareStates() {
    onState("wait", [this] { enterWait(); });
    onState("spider-leaving", [this] { enterSpiderLeaving(); });
    onState("no-spider", [this] { enterNoSpider(); });
}

// One hint at each stage of the level, pointing where the next step lies.
void g0_r1::setTips() {
    // Each condition begins where the one before it ends: with the paper and the coin found but
    // not the torch, only tip_torch shows. This runs once, in the constructor, so a step taken
    // during the visit has to change its hints itself.
    show("tip_paper", !found("g0_paper"));
    show("tip_coin", found("g0_paper") && !found("g0_coin"));
    show("tip_torch", found("g0_coin") && !found("g0_torch"));
    show("tip_spider", found("g0_torch") && !used("g0_torch"));
    show("tip_doorkey", used("g0_torch") && !found("g0_doorkey"));
    show("tip_lock", found("g0_doorkey") && !used("g0_doorkey"));
}

void g0_r1::enterWait() {
    if (auto* spider = clip("spider")) spider->stop();
    show("t_r1_zz", false);
    if (auto* door = clip("door")) {
        door->stop();
        // The stop on the last frame keeps the swing from running round to its start and closing
        // the door.
        door->addFrameScript(door->totalFrames(), *this, [door] { door->stop(); });
        // The door swings open once a run; later visits find it open.
        bool shown = _r && _r->getData(kDoorShown, false) == true;
        if (used("g0_doorkey") && !shown) {
            // Stored as the swing starts, so leaving the room before it ends still counts as
            // having seen it.
            _r->setData(kDoorShown, true);
            door->play();
        } else if (used("g0_doorkey")) {
            door->gotoAndStop(door->totalFrames());
        }
    }
    // This comes last, so the door is already set up when the state changes.
    if (used("g0_torch")) setState("no-spider");
}

void g0_r1::enterSpiderLeaving() {
    if (auto* spider = clip("spider")) {
        // The script is in place before the play starts, and it stops the clip before "no-spider"
        // takes it off the display.
        spider->addFrameScript(spider->totalFrames(), *this, [this, spider] {
            spider->stop();
            setState("no-spider");
        });
        spider->gotoAndPlay(1);
    }
    // setTips() ran before the torch was used, so the two hints are swapped by hand here.
    show("tip_spider", false);
    show("tip_doorkey", true);
}

void g0_r1::enterNoSpider() {
    // A removed spider takes no more taps, so its message can no longer appear.
    if (rt::DisplayObject* spider = child("spider")) removeChild(spider);
    show("t_r1_zz", true);
}

void g0_r1::onTap(const std::string& name, rt::Event&) {
    if (name == "spider") onSpider();
    else if (name == "doorop") onDoorway();
}

// While it leaves the torch is already used, so a tap shows the message.
void g0_r1::onSpider() {
    // The "wait" check keeps a second tap from starting the animation over.
    if (inState({"wait"}) && selected("g0_torch")) {
        setState("spider-leaving");
        bar()->useItem("g0_torch");
    } else {
        say("g0_r1_01");
    }
}

void g0_r1::onDoorway() {
    // The bar and the root are checked separately, so a view built without them ignores the tap.
    if (bar())
        if (ItemMc* paper = bar()->item("g0_paper")) paper->visible = false;
    if (_r) _r->nextlevel();
}

}  // namespace game::level0
