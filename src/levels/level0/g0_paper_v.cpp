/*
 * Switches between two states at each tap; entering "open" goes to the labelled frame and writes
 * the box code, read from the per-run store, into `nums`.
 */
#include "g0_paper_v.h"

#include "core/ArrayUtil.h"
#include "runtime/App.h"
#include "runtime/TextField.h"

namespace game::level0 {

rt::Needs g0_paper_v::needs() { return rt::Needs().child("nums").label("open"); }

g0_paper_v::g0_paper_v(const rt::ClipInit& init) : View(init) {
    // The entries must be declared before the first setState so that "wait" can put the clip on
    // frame 1.
    declareStates();
    setState("wait");
    addListener(rt::EventType::Tap, *this, "onClick",
                [this](rt::Event&) { setState(state_ == "open" ? "wait" : "open"); });
}

void g0_paper_v::declareStates() {
    onState("wait", [this] { gotoAndStop(1); });
    onState("open", [this] { enterOpen(); });
}

void g0_paper_v::enterOpen() {
    gotoAndStop("open");
    if (auto* t = childAs<rt::TextField>("nums")) t->text = codeText();
}

// "3,0,7,7": the digits joined by commas, no blanks.
std::string g0_paper_v::codeText() const {
    if (!_r) return {};
    // The four random numbers are the default for a run with no code yet; they are drawn at each
    // call, even when a code is stored.
    const nlohmann::json& code = _r->getData("g0.rooms.r1_box.number", ArrayUtil::randomNumbers(4, app().random()));
    std::string out;
    if (!code.is_array()) return out;
    for (const auto& d : code) {
        if (!out.empty()) out += ",";
        // Digits may be numbers or text. Another kind of entry adds nothing, so 3, null, 7 gives
        // "3,,7".
        out += d.is_number() ? std::to_string(d.get<int>()) : d.is_string() ? d.get<std::string>() : std::string();
    }
    return out;
}

}  // namespace game::level0
