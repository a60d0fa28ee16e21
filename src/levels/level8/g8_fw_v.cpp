#include "g8_fw_v.h"

namespace game::level8 {

g8_fw_v::g8_fw_v(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    hookTaps();
}

rt::Needs g8_fw_v::needs() { return {}; }

// Any tap on the object: the item clip then shows the polished one, which
// removes this view, so that step comes last.
void g8_fw_v::onTap(const std::string&, rt::Event&) {
    if (!selected("g8_chisel")) return say("g8_fw_v_02");
    bar()->useItem("g8_fw");
    bar()->useItem("g8_chisel");
    bar()->pickItem2("g8_fw2", "g8_fw_v_01");
    if (auto* items = dynamic_cast<rt::MovieClip*>(parent())) items->gotoAndStop("g8_fw2");
}

}  // namespace game::level8
