#include "gameScene3.h"

#include <array>

namespace game::level3 {

gameScene3::gameScene3(const rt::ClipInit& init) : Scene(init) {
    fillTriggers();
    fillArrows();
    curRoom = "r1";
}

// A trigger's close-up is its name with hyphens ("t_r2_tai_box" opens "r2-tai-box").
void gameScene3::fillTriggers() {
    constexpr std::array<std::array<const char*, 2>, 19> kTriggers{{
        {"r1", "t_r1_desk"},  {"r1", "t_r1_frame"},       {"r1", "t_r1_z"},        {"r1", "t_r1_zpan"},
        {"r2", "t_r2_bigpan"}, {"r2", "t_r2_t1"},         {"r2", "t_r2_t2"},       {"r2-tai", "t_r2_tai_box"},
        {"r2-t2", "t_r2_underground"}, {"r2", "t_r2_tai"}, {"r2", "t_r2_wbox"},    {"r3", "t_r3_down"},
        {"r3", "t_r3_syb"},   {"r3", "t_r3_wb"},          {"r3", "t_r3_z"},        {"r3", "t_r3_door_in"},
        {"r3", "t_r3_birdbox"}, {"r4", "t_r4_down"},      {"r4", "t_r4_y"},
    }};
    for (const auto& [room, trigger] : kTriggers) {
        std::string label = std::string(trigger).substr(2);
        for (char& c : label)
            if (c == '_') c = '-';
        triggerData[std::string(room) + "." + trigger] = label;
    }
}

void gameScene3::fillArrows() {
    constexpr std::array<const char*, 4> kRing{"r1", "r2", "r3", "r4"};
    for (size_t k = 0; k < kRing.size(); ++k) {
        std::string room = kRing[k];
        arrowData[room + ".a_right"] = kRing[(k + 1) % kRing.size()];
        arrowData[room + ".a_left"] = kRing[(k + kRing.size() - 1) % kRing.size()];
    }
}

}  // namespace game::level3
