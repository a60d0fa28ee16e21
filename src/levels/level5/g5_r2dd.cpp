#include "g5_r2dd.h"

#include "Level5Fields.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_stoneblock";
    s.useText = 525;
    s.missingText = 528;
    s.area = "area1";
    s.placed = "b6";
    s.opener = "-";
    return s;
}
}  // namespace

rt::Needs g5_r2dd::needs() {
    rt::Needs n = needsOf(design()).child("ct");
    for (int k = 1; k <= kButtons; ++k) n.child("b" + std::to_string(k));
    return n;
}

// A half-entered order never survives a visit.
g5_r2dd::g5_r2dd(const rt::ClipInit& init) : Socket(init, design()) {
    run<Level5Fields>().g5_bstr = "a";
    show("ct", false);
    poll(kCheckMs, [this] { check(); });
    begin();
}

// Presses faster than the check can carry the entry past its length; any
// entry that long which is not the answer starts again, so the buttons
// never stay stuck.
void g5_r2dd::check() {
    std::string& entry = run<Level5Fields>().g5_bstr;
    if (entry.size() < std::char_traits<char>::length(kAnswer)) return;
    if (entry != kAnswer) {
        entry = "a";
        return release();
    }
    sound("success1");
    stopPoll();
    say(527);
    show("ct", true);
}

void g5_r2dd::release() {
    for (int k = 1; k <= kButtons; ++k)
        if (rt::MovieClip* b = clip("b" + std::to_string(k))) b->gotoAndStop(1);
}

}  // namespace game::level5
