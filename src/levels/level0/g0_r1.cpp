#include "g0_r1.h"

#include "ItemFlags.h"
#include "core/Langs.h"
#include "runtime/App.h"
#include "runtime/TextField.h"

namespace game::level0 {

g0_r1::g0_r1(const rt::ClipInit& init) : rt::MovieClip(init) {
    _r = MainGame::of(*this);
    _i = ItemFlags::barOf(_r);
    ItemFlags flags(bar());
    stop();
    if (flags.found("g0_torch")) gotoAndStop("no-torch");
    setTips();
    if (auto* spider = clip("tip_spider"))
        if (auto* t = spider->childAs<rt::TextField>("textfield")) t->text = Langs::text("g0_r1_02");
    setState("wait");
    addListener(rt::EventType::Tap, *this, "onClick", [this](rt::Event& e) { onClick(e); });
}

void g0_r1::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") enterWait();
    else if (s == "spider-leaving") enterSpiderLeaving();
    else if (s == "no-spider") enterNoSpider();
}

// One hint at each stage of the level, pointing where the next step lies.
void g0_r1::setTips() {
    ItemFlags f(bar());
    show("tip_paper", !f.found("g0_paper"));
    show("tip_coin", f.found("g0_paper") && !f.found("g0_coin"));
    show("tip_torch", f.found("g0_coin") && !f.found("g0_torch"));
    show("tip_spider", f.found("g0_torch") && !f.used("g0_torch"));
    show("tip_doorkey", f.used("g0_torch") && !f.found("g0_doorkey"));
    show("tip_lock", f.found("g0_doorkey") && !f.used("g0_doorkey"));
}

void g0_r1::enterWait() {
    ItemFlags f(bar());
    if (auto* spider = clip("spider")) spider->stop();
    show("t_r1_zz", false);
    if (auto* door = clip("door")) {
        door->stop();
        door->addFrameScript(door->totalFrames(), *this, [door] { door->stop(); });
        // The door swings open once a run; later visits find it open.
        bool shown = _r && _r->getData(kDoorShown, false) == true;
        if (f.used("g0_doorkey") && !shown) {
            _r->setData(kDoorShown, true);
            door->play();
        } else if (f.used("g0_doorkey")) {
            door->gotoAndStop(door->totalFrames());
        }
    }
    if (f.used("g0_torch")) setState("no-spider");
}

void g0_r1::enterSpiderLeaving() {
    if (auto* spider = clip("spider")) {
        spider->addFrameScript(spider->totalFrames(), *this, [this, spider] {
            spider->stop();
            setState("no-spider");
        });
        spider->gotoAndPlay(1);
    }
    show("tip_spider", false);
    show("tip_doorkey", true);
}

void g0_r1::enterNoSpider() {
    if (rt::DisplayObject* spider = child("spider")) removeChild(spider);
    show("t_r1_zz", true);
}

void g0_r1::onClick(rt::Event& e) {
    if (!e.target) return;
    const std::string& name = e.target->name;
    if (name == "spider") onSpider();
    else if (name == "doorop") onDoorway();
}

void g0_r1::onSpider() {
    if (state_ != "wait") return;  // already leaving
    if (ItemFlags(bar()).selected("g0_torch")) {
        setState("spider-leaving");
        bar()->useItem("g0_torch");
    } else if (_r) {
        _r->showmsg("g0_r1_01");
    }
}

void g0_r1::onDoorway() {
    if (bar())
        if (ItemMc* paper = bar()->item("g0_paper")) paper->visible = false;
    if (_r) _r->nextlevel();
}

void g0_r1::show(const std::string& n, bool on) {
    if (rt::DisplayObject* c = child(n)) c->visible = on;
}

ItemsBar* g0_r1::bar() {
    if (!_i) _i = ItemFlags::barOf(_r);
    return _i;
}

}  // namespace game::level0
