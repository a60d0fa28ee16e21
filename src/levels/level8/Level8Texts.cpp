#include "Level8.h"

namespace game::level8 {

namespace {
// Texts are kept exactly as shown, trailing blanks included.
// Its pick-ups that stay silent.
constexpr LangRow kRows[] = {
    {"g8_r1_guijia_01", nullptr},
    {"g8_r1_l1_02", nullptr},
    {"g8_r1_zu_02", nullptr},
    {"g8_r3_wb_01", nullptr},
    {"g8_r3_zu_01", nullptr},
    {"g8_r4_frame_02", nullptr},
    {"g8_r4_gui_02", nullptr},
    {"g8_r4_zu_02", nullptr},
    {"g8_r4_zu_03", nullptr},
};
}  // namespace

LangRows Level8::texts() const { return kRows; }

}  // namespace game::level8
