/*
 * Turns taps on the swimming fish into digits appended to g9_fish_str, the record that
 * g9_r2wallfish checks. The five fish share this code and differ by class name alone.
 */
#include "g9_mc_fishmv.h"

#include <string_view>
#include <utility>

namespace game::level9 {

namespace {
// The class suffix is not the digit: g9_mc_fishmv_4 adds '2'. The answer "54321" thus means
// classes 2, 5, 3, 4, 1 in that order.
constexpr std::pair<std::string_view, char> kDigits[] = {
    {"g9_mc_fishmv_1", '1'}, {"g9_mc_fishmv_4", '2'}, {"g9_mc_fishmv_3", '3'},
    {"g9_mc_fishmv_5", '4'}, {"g9_mc_fishmv_2", '5'},
};
}  // namespace

char g9_mc_fishmv::digitOf(const std::string& cls) {
    for (const auto& [name, digit] : kDigits)
        if (name == cls) return digit;
    // This is the null character, not '0', so onTap can test it as false.
    return 0;
}

g9_mc_fishmv::g9_mc_fishmv(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    hookTaps();
}

void g9_mc_fishmv::onTap(const std::string& name, rt::Event&) {
    char digit = digitOf(className());
    if (name != "area1" || !digit) return;
    fields().g9_fish_str += digit;
    gotoAndPlay(2);
}

}  // namespace game::level9
