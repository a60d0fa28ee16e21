/*
 * Pairs the name of each scene, room, close-up and item-viewer class of the level with its C++
 * type in the registry. Every string is spelled exactly like its class. A further class needs both
 * its include and an add line here, and renaming a class must not change the string by accident,
 * because the name is looked up as text and the compiler can't notice a mismatch.
 */
#include "Level8.h"

#include "gameScene8.h"
#include "g8_r1.h"
#include "g8_r2.h"
#include "g8_r3.h"
#include "g8_r4.h"
#include "g8_r1_guijia.h"
#include "g8_r1_l1.h"
#include "g8_r1_zu.h"
#include "g8_r2_box.h"
#include "g8_r2_pan.h"
#include "g8_r2_y1.h"
#include "g8_r3_w1.h"
#include "g8_r3_w2.h"
#include "g8_r3_wb.h"
#include "g8_r3_zu.h"
#include "g8_r4_frame.h"
#include "g8_r4_zu.h"
#include "g8_r4_zudi.h"
#include "g8_r4_gui.h"
#include "g8_r4_gui_bottom.h"
#include "g8_fw_v.h"
#include "g8_paper_v.h"

namespace game::level8 {

void Level8::registerClasses(rt::ClassRegistry& registry) const {
    registry.add<gameScene8>("gameScene8");
    registry.add<g8_r1>("g8_r1");
    registry.add<g8_r2>("g8_r2");
    registry.add<g8_r3>("g8_r3");
    registry.add<g8_r4>("g8_r4");
    registry.add<g8_r1_guijia>("g8_r1_guijia");
    registry.add<g8_r1_l1>("g8_r1_l1");
    registry.add<g8_r1_zu>("g8_r1_zu");
    registry.add<g8_r2_box>("g8_r2_box");
    registry.add<g8_r2_pan>("g8_r2_pan");
    registry.add<g8_r2_y1>("g8_r2_y1");
    registry.add<g8_r3_w1>("g8_r3_w1");
    registry.add<g8_r3_w2>("g8_r3_w2");
    registry.add<g8_r3_wb>("g8_r3_wb");
    registry.add<g8_r3_zu>("g8_r3_zu");
    registry.add<g8_r4_frame>("g8_r4_frame");
    registry.add<g8_r4_zu>("g8_r4_zu");
    registry.add<g8_r4_zudi>("g8_r4_zudi");
    registry.add<g8_r4_gui>("g8_r4_gui");
    registry.add<g8_r4_gui_bottom>("g8_r4_gui_bottom");
    registry.add<g8_fw_v>("g8_fw_v");
    registry.add<g8_paper_v>("g8_paper_v");
}

}  // namespace game::level8
