#include "gameScene.h"

#include <array>

namespace game::level1 {

gameScene::gameScene(const rt::ClipInit& init) : Scene(init) {
    fillTriggers();
    fillArrows();
    curRoom = "r1";
}

// Trigger "t_r2_p_top" on label "r2-p" opens "r2-p-top": the close-up's label
// is its trigger's name with hyphens, so the table is built from the pairs.
void gameScene::fillTriggers() {
    constexpr std::array<std::array<const char*, 2>, 18> kTriggers{{
        {"r1", "t_r1_tan"},     {"r1", "t_r1_top"},         {"r1", "t_r1_wallbox"},     {"r1", "t_r1_z"},
        {"r2", "t_r2_desk"},    {"r2", "t_r2_p"},           {"r2-p", "t_r2_p_down"},    {"r2-p", "t_r2_p_top"},
        {"r2", "t_r2_yq"},      {"r2", "t_r2_zu"},          {"r3", "t_r3_wallbox"},     {"r3", "t_r3_yuan"},
        {"r3", "t_r3_zutai"},   {"r3-zutai", "t_r3_zutai_ce"}, {"r4", "t_r4_gui"},      {"r4-gui", "t_r4_gui_lock"},
        {"r4", "t_r4_lun"},     {"r4", "t_r4_ph"},
    }};
    for (const auto& [room, trigger] : kTriggers) {
        std::string label = std::string(trigger).substr(2);
        for (char& c : label)
            if (c == '_') c = '-';
        triggerData[std::string(room) + "." + trigger] = label;
    }
}

void gameScene::fillArrows() {
    constexpr std::array<const char*, 4> kRing{"r1", "r2", "r3", "r4"};
    for (size_t k = 0; k < kRing.size(); ++k) {
        std::string room = kRing[k];
        arrowData[room + ".a_right"] = kRing[(k + 1) % kRing.size()];
        arrowData[room + ".a_left"] = kRing[(k + kRing.size() - 1) % kRing.size()];
    }
}

}  // namespace game::level1
