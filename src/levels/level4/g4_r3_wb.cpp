/*
 * Steps a box through wait, ready, out, open and inner, where a tap counts only in the state that
 * expects it. Progress within a visit lives in the state; across visits it is read back from
 * used() and found().
 */
#include "g4_r3_wb.h"

namespace game::level4 {

rt::Needs g4_r3_wb::needs() {
    return rt::Needs().child("area").child("handle").child("area_cover").child("area_inner").child("g4_doorkey").label(
        "ready").label("out").label("open").label("inner");
}

g4_r3_wb::g4_r3_wb(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        if (used("g4_gang")) setState("ready");
    });
    // The label is captured by value because the loop variable is gone when the handler runs.
    for (const char* label : {"ready", "out", "open"}) onState(label, [this, label] { gotoAndStop(label); });
    onState("inner", [this] {
        gotoAndStop("inner");
        show("g4_doorkey", !found("g4_doorkey"));
    });
    setState("wait");
    hookTaps();
}

void g4_r3_wb::onTap(const std::string& name, rt::Event&) {
    if (name == "g4_doorkey") pick("g4_doorkey", "g4_r3_wb_03");
    else if (name == "area" && inState({"wait"})) mountHandle();
    else if (name == "handle" && inState({"ready"})) setState("out");
    else if (name == "area_cover" && inState({"out"})) removeCover();
    else if (name == "area_inner" && inState({"open"})) setState("inner");
}

void g4_r3_wb::mountHandle() {
    if (useSelected("g4_gang", {}, "g4_r3_wb_01")) setState("ready");
}

// A new visit starts before open again, so a screwdriver already used must pass without being
// selected.
void g4_r3_wb::removeCover() {
    if (used("g4_screwd")) return setState("open");
    if (useSelected("g4_screwd", {}, "g4_r3_wb_02")) setState("open");
}

}  // namespace game::level4
