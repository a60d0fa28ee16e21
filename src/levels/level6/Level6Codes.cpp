/*
 * Fetches each code from the run store under a fixed key, offering a draw or a constant as the
 * default, and turns the stored JSON into what the views need. A clue and its lock must use the
 * same method, as that gives them the same key. A stored value that is not an array comes out as
 * an empty list or text.
 */
#include "Level6Codes.h"

#include "core/ArrayUtil.h"

namespace game::level6 {
using nlohmann::json;

const std::vector<int> Level6Codes::kHandleOrder{3, 1, 2, 4, 3};

// Returned as JSON, unconverted: g6_r1_top compares it in that form and g6_r2_k2 prints it through
// joined().
json Level6Codes::wheelCode(MainGame& root, rt::Random& random) {
    return root.getData("g6.rooms.r1_top.number", ArrayUtil::randomNumbers(4, random));
}

std::vector<int> Level6Codes::buttonOrder(MainGame& root, rt::Random& random) {
    return numbers(root.getData("g6.rooms.r3_c.nums", ArrayUtil::shuffle(json::array({2, 1, 4, 3}), random)));
}

std::vector<std::string> Level6Codes::leftRight(MainGame& root, rt::Random& random) {
    // The default is an argument, so seven words are drawn on each call, even when the store
    // already holds a list.
    const json& drawn = root.getData("g6.r4_desk.puzz", ArrayUtil::sample(json::array({"left", "right"}), 7, random));
    std::vector<std::string> out;
    if (!drawn.is_array()) return out;
    // Anything but a word stays unset, which no press ever matches.
    for (const json& w : drawn) out.push_back(w.is_string() ? w.get<std::string>() : std::string());
    return out;
}

std::vector<int> Level6Codes::handleOrder(MainGame& root) {
    return numbers(root.getData("g6.rooms.r1_d.nums", kHandleOrder));
}

std::string Level6Codes::joined(const json& code) {
    std::string out;
    if (!code.is_array()) return out;
    for (const json& d : code) {
        // The comma depends on text written so far: [3, null, 7] gives "3,,7", while [null, 7]
        // gives "7".
        if (!out.empty()) out += ",";
        if (d.is_number_integer()) out += std::to_string(d.get<int>());
        else if (d.is_string()) out += d.get<std::string>();
    }
    return out;
}

// A stored entry that is no whole number reads as 0, which no press matches.
std::vector<int> Level6Codes::numbers(const json& list) {
    std::vector<int> out;
    if (!list.is_array()) return out;
    for (const json& n : list) out.push_back(n.is_number_integer() ? n.get<int>() : 0);
    return out;
}

}  // namespace game::level6
