/*
 * Writes the wheels' code into the text field as digits joined by commas, for example 4,0,7,2. The
 * code comes through Level8Codes, which draws it if the paper is seen before the lock. Without a
 * game root the text is empty.
 */
#include "g8_paper_v.h"

#include "Level8Codes.h"
#include "runtime/TextField.h"

namespace game::level8 {

g8_paper_v::g8_paper_v(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    mouseChildren = false;
    mouseEnabled = false;
    nlohmann::json code = _r ? Level8Codes::wheelCode(*_r) : nlohmann::json::array();
    std::string text;
    for (size_t k = 0; k < 4; ++k) {
        nlohmann::json d = Level8Codes::entry(code, k);
        if (!text.empty()) text += ",";
        text += d.is_number() ? std::to_string(d.get<int>()) : std::string();
    }
    if (auto* nums = childAs<rt::TextField>("nums")) nums->text = text;
}

rt::Needs g8_paper_v::needs() { return rt::Needs().child("nums"); }

}  // namespace game::level8
