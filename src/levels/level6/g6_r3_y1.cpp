/*
 * Runs the machine on two levels: the parts' own clips report when they reach their ends, and the
 * view's timeline plays the run itself. The oil and the wrench may come in either order, and
 * whichever finishes second starts the run. The flag _hu_done carries the oil's arrival to the
 * timeline's loop. After the run, "open" jumps to "step3", where the handle appears and the
 * timeline stops.
 */
#include "g6_r3_y1.h"

namespace game::level6 {

g6_r3_y1::g6_r3_y1(const rt::ClipInit& init) : View(init) {
    stop();
    addFrameScript(kLoopEnd, *this, [this] {
        // The flag is read on each pass, so oil that arrives in mid-loop lets the current pass go
        // on from frame 16 towards frame 22.
        if (!_hu_done) gotoAndPlay(kLoopFrom);
    });
    addFrameScript(kRunEnd, *this, [this] { setState("open"); });
    // Decided on arrival at the frame, so a handle taken on an earlier visit is not offered again.
    addFrameScript(kHandleFrame, *this, [this] { show("g6_trihandle", !found("g6_trihandle")); });
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    onState("wait", [this] { enterWait(); });
    onState("tong2-ready", [this] {
        show("area_tong2", false);
        show("g6_tong2", true);
    });
    onState("hu-ready", [this] {
        show("area_tong2", false);
        show("g6_tong2", false);
        show("g6_hu", true);
        if (rt::MovieClip* jar = clip("g6_hu")) jar->gotoAndPlay(1);
    });
    onState("wrench-ready", [this] {
        show("area_wrench", false);
        show("g6_wrench", true);
        if (rt::MovieClip* wrench = clip("g6_wrench")) wrench->gotoAndPlay(1);
    });
    onState("open", [this] {
        sound("puz_pass3");
        gotoAndPlay("step3");
    });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r3_y1::needs() {
    rt::Needs n;
    n.child("area_tong2").child("area_wrench").child("g6_tong2").child("g6_hu").child("g6_wrench");
    n.child("g6_trihandle").label("step2").label("step3").atLeast(kHandleFrame);
    return n;
}

void g6_r3_y1::enterWait() {
    bool funnel = used("g6_tong2"), oil = used("g6_hu"), wrench = used("g6_wrench");
    show("g6_tong2", funnel && !oil);
    if (rt::MovieClip* f = clip("g6_tong2")) f->stop();
    restPart("g6_hu", oil, [this] { poured(); });
    restPart("g6_wrench", wrench, [this] { gotoAndPlay("step2"); });
    show("area_tong2", !funnel);
    show("area_wrench", !wrench);
    // A wrench without oil starts the run here and is then held in the loop.
    if (wrench) gotoAndPlay("step2");
    // Comes after the jump to "step2" because with both parts in from an earlier visit the run is
    // skipped and "step3" must win.
    if (oil && wrench) setState("open");
    _hu_done = oil;
}

// Each part's end is hooked after it is put there, so only a move started here ends in a step.
void g6_r3_y1::restPart(const char* part, bool in, std::function<void()> atEnd) {
    rt::MovieClip* p = clip(part);
    if (!p) return;
    p->visible = in;
    p->gotoAndStop(in ? p->totalFrames() : 1);
    p->addFrameScript(p->totalFrames(), *this, [p, atEnd = std::move(atEnd)] {
        p->stop();
        atEnd();
    });
}

bool g6_r3_y1::shows(const char* part) const {
    rt::DisplayObject* p = child(part);
    return p && p->visible;
}

void g6_r3_y1::onTap(const std::string& name, rt::Event&) {
    if (name == "area_tong2") placeFunnel();
    else if (name == "g6_tong2") pour();
    else if (name == "area_wrench") placeWrench();
    else if (name == "g6_trihandle") pick("g6_trihandle", "g6_r3_y1_04");
}

void g6_r3_y1::placeFunnel() {
    if (useSelected("g6_tong2", {}, "g6_r3_y1_02")) setState("tong2-ready");
}

// The oil goes in through the funnel, so the funnel in place is where it is poured.
void g6_r3_y1::pour() {
    if (useSelected("g6_hu", {}, "g6_r3_y1_03")) setState("hu-ready");
}

void g6_r3_y1::placeWrench() {
    if (useSelected("g6_wrench", {}, "g6_r3_y1_01")) setState("wrench-ready");
}

void g6_r3_y1::poured() {
    _hu_done = true;
    // Without the wrench the oil only sets the flag; the wrench's own end then starts "step2", and
    // the loop lets that run pass.
    if (!shows("g6_wrench")) return;
    laterBeyond(kPouredDelayMs, [this] {
        setState("open");
        // The handler of "open" jumps to "step3", so this jump comes after it to play the run from
        // "step2".
        gotoAndPlay("step2");
    }, [](MainGame& root) { root.playmusic("puz_pass3"); });
}

}  // namespace game::level6
