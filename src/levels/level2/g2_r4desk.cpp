#include "g2_r4desk.h"

#include "g2_syb.h"

namespace game::level2 {

namespace {
constexpr const char* kAnswer = "a897142365";
}

rt::Needs g2_r4desk::needs() { return rt::Needs().child("ct"); }

g2_r4desk::g2_r4desk(const rt::ClipInit& init) : Level2View(init) {
    stop();
    show("ct", false);
    if (!test()) startCheck([this] { test(); });
}

// True once the entry is the answer; a full wrong entry starts afresh.
bool g2_r4desk::test() {
    if (!_r || fields().g2_r2deskstr.size() != g2_syb::kEntryLength) return false;
    if (fields().g2_r2deskstr == kAnswer) {
        stopPoll();
        show("ct", true);
        sound("puz_pass5");
        return true;
    }
    fields().g2_r2deskstr = std::string(1, 'a');  // moved in: GCC 12 warns falsely on assigning the literal
    raiseSymbols();
    return false;
}

void g2_r4desk::raiseSymbols() {
    for (char d = '1'; d <= '9'; ++d) {
        if (rt::MovieClip* s = clip(std::string("s") + d)) s->gotoAndStop(1);
    }
}

}  // namespace game::level2
