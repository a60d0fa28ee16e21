#include "g5_r1quan.h"

#include "Level5Fields.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_handle";
    s.useText = 519;
    s.missingText = 528;
    s.area = "area1";
    s.placed = "q1";
    s.opener = "-";
    return s;
}
}  // namespace

rt::Needs g5_r1quan::needs() { return needsOf(design()).child("q2").child("q3").child("ct"); }

g5_r1quan::g5_r1quan(const rt::ClipInit& init) : Socket(init, design()) {
    std::array<int*, 3> at = rings();
    for (int k = 1; k <= 3; ++k) {
        if (rt::MovieClip* q = clip("q" + std::to_string(k))) {
            q->gotoAndStop(*at[static_cast<size_t>(k - 1)]);
            q->mouseChildren = false;
        }
    }
    show("ct", false);
    poll(kCheckMs, [this] { check(); });
    begin();
}

std::array<int*, 3> g5_r1quan::rings() {
    Level5Fields& f = run<Level5Fields>();
    return {&f.g5_q1, &f.g5_q2, &f.g5_q3};
}

void g5_r1quan::onOtherTap(const std::string& name, rt::Event&) {
    int k = numbered(name, "q", 1, 3);
    // The outer ring is the wrench itself; the inner two turn only with it in place.
    if (k == 0 || (k > 1 && !used("g5_handle"))) return;
    size_t i = static_cast<size_t>(k - 1);
    int& at = *rings()[i];
    at = at % kFrames[i] + 1;
    if (rt::MovieClip* q = clip(name)) q->gotoAndStop(at);
}

// Reads only the kept positions, so rings set earlier in the run open it at once.
void g5_r1quan::check() {
    std::array<int*, 3> at = rings();
    for (size_t i = 0; i < at.size(); ++i)
        if (*at[i] != kTarget[i]) return;
    sound("puz_pass2");
    stopPoll();
    say(527);
    show("ct", true);
}

}  // namespace game::level5
