#include "g10_r4.h"

#include "core/ProgressStore.h"
#include "core/ScoreRules.h"
#include "runtime/App.h"

namespace game::level10 {

g10_r4::g10_r4(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    showWhileUsed({{"hkey", "g10_hkey"}, {"steye", "g10_steye"}, {"jiao", "g10_jiao"}, {"doorop", "g10_doorkey"}});
    hookTaps();
}

rt::Needs g10_r4::needs() { return rt::Needs().child("hkey").child("steye").child("jiao").child("doorop"); }

void g10_r4::onTap(const std::string& name, rt::Event&) {
    if (name == "doorop") leave();
}

// The last level goes through no transition: it stores its own result and
// the root plays on through the ending into the results.
void g10_r4::leave() {
    if (!_r) return;
    rt::LocalStore& store = _r->solc();
    ScoreTable scores = readTable(store, "lv_scores");
    ScoreTable times = readTable(store, "lv_usedtimes");
    scores[kLevel] = _r->scr;
    times[kLevel] = static_cast<int>(ScoreRules::wholeSeconds(_r->startTime, static_cast<int64_t>(app().clockMs())));
    writeTable(store, "lv_scores", scores);
    writeTable(store, "lv_usedtimes", times);
    store.set("level_ok", kLevel);
    store.flush();
    // At once: the level's frame and this door go with it, so no second tap
    // can store again or start the ending over.
    _r->gotoAndPlay(kEnding);
}

}  // namespace game::level10
