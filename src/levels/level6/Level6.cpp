/*
 * Ties the level's scene and view classes to the names the registry knows them by. The level
 * itself is left unchanged; what is filled is the registry passed in. A further view class needs
 * its header included above and a line of its own in registerClasses().
 */
#include "Level6.h"

#include "gameScene6.h"
#include "g6_r1.h"
#include "g6_r1_d.h"
#include "g6_r1_top.h"
#include "g6_r2.h"
#include "g6_r2_cube.h"
#include "g6_r2_k2.h"
#include "g6_r2_sdoor.h"
#include "g6_r2_w.h"
#include "g6_r2_wbox.h"
#include "g6_r3.h"
#include "g6_r3_c.h"
#include "g6_r3_top.h"
#include "g6_r3_y1.h"
#include "g6_r3_y2.h"
#include "g6_r3_zu.h"
#include "g6_r4.h"
#include "g6_r4_bt.h"
#include "g6_r4_desk.h"
#include "g6_r4_ee.h"
#include "g6_r4_wb.h"
#include "g6_tong1_v.h"

namespace game::level6 {

// Each string repeats the name of its class, as g6_r1_d goes with "g6_r1_d". The compiler doesn't
// compare the two, so a renamed class needs its string changed by hand.
void Level6::registerClasses(rt::ClassRegistry& registry) const {
    registry.add<gameScene6>("gameScene6");
    registry.add<g6_r1>("g6_r1");
    registry.add<g6_r1_d>("g6_r1_d");
    registry.add<g6_r1_top>("g6_r1_top");
    registry.add<g6_r2>("g6_r2");
    registry.add<g6_r2_cube>("g6_r2_cube");
    registry.add<g6_r2_k2>("g6_r2_k2");
    registry.add<g6_r2_sdoor>("g6_r2_sdoor");
    registry.add<g6_r2_w>("g6_r2_w");
    registry.add<g6_r2_wbox>("g6_r2_wbox");
    registry.add<g6_r3>("g6_r3");
    registry.add<g6_r3_c>("g6_r3_c");
    registry.add<g6_r3_top>("g6_r3_top");
    registry.add<g6_r3_y1>("g6_r3_y1");
    registry.add<g6_r3_y2>("g6_r3_y2");
    registry.add<g6_r3_zu>("g6_r3_zu");
    registry.add<g6_r4>("g6_r4");
    registry.add<g6_r4_bt>("g6_r4_bt");
    registry.add<g6_r4_desk>("g6_r4_desk");
    registry.add<g6_r4_ee>("g6_r4_ee");
    registry.add<g6_r4_wb>("g6_r4_wb");
    registry.add<g6_tong1_v>("g6_tong1_v");
}

}  // namespace game::level6
