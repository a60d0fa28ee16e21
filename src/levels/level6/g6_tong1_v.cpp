#include "g6_tong1_v.h"

namespace game::level6 {

g6_tong1_v::g6_tong1_v(const rt::ClipInit& init) : View(init) {
    stop();
    hookTaps();
}

// Only the paper in hand folds: a frame shown without it (not found, or
// folded already) hands over nothing.
void g6_tong1_v::onTap(const std::string&, rt::Event&) {
    if (!found("g6_tong1") || used("g6_tong1") || !bar()) return;
    bar()->useItem("g6_tong1");
    bar()->pickItem2("g6_tong2", "g6_tong1_v_01");
    if (auto* pictures = dynamic_cast<rt::MovieClip*>(parent())) pictures->gotoAndStop("g6_tong2");
}

}  // namespace game::level6
