/*
 * Ties the names of level 7's scene and views to their C++ types in the registry passed in. Level7
 * keeps nothing itself, so the registry holds the whole result. The headers above are needed
 * because each add call names a concrete type.
 */
#include "Level7.h"

#include "gameScene7.h"
#include "g7_r1.h"
#include "g7_r1_light.h"
#include "g7_r1_light_top.h"
#include "g7_r1_snake.h"
#include "g7_r1_xiezi.h"
#include "g7_r1_xiezi_top.h"
#include "g7_r1_zutai.h"
#include "g7_r2.h"
#include "g7_r2_brick.h"
#include "g7_r2_j.h"
#include "g7_r2_lahua.h"
#include "g7_r2_wallbrick.h"
#include "g7_r3.h"
#include "g7_r3_grounddoor.h"
#include "g7_r3_gui.h"
#include "g7_r3_hearts.h"
#include "g7_r3_stone.h"
#include "g7_r3_wb.h"
#include "g7_r3_wb_in.h"
#include "g7_r4.h"
#include "g7_r4_bt.h"
#include "g7_r4_lazu.h"
#include "g7_r4_wb.h"
#include "g7_r4_y.h"
#include "g7_r4_y_in.h"
#include "g7_r4_yyy.h"

namespace game::level7 {

// Each name is written twice, once as a type and once as a string, and the compiler checks only
// the type. A renamed class with its old string still compiles but stays registered under the old
// name, so change both together. A new view needs its header and its own line here.
void Level7::registerClasses(rt::ClassRegistry& registry) const {
    registry.add<gameScene7>("gameScene7");
    registry.add<g7_r1>("g7_r1");
    registry.add<g7_r1_light>("g7_r1_light");
    registry.add<g7_r1_light_top>("g7_r1_light_top");
    registry.add<g7_r1_snake>("g7_r1_snake");
    registry.add<g7_r1_xiezi>("g7_r1_xiezi");
    registry.add<g7_r1_xiezi_top>("g7_r1_xiezi_top");
    registry.add<g7_r1_zutai>("g7_r1_zutai");
    registry.add<g7_r2>("g7_r2");
    registry.add<g7_r2_brick>("g7_r2_brick");
    registry.add<g7_r2_j>("g7_r2_j");
    registry.add<g7_r2_lahua>("g7_r2_lahua");
    registry.add<g7_r2_wallbrick>("g7_r2_wallbrick");
    registry.add<g7_r3>("g7_r3");
    registry.add<g7_r3_grounddoor>("g7_r3_grounddoor");
    registry.add<g7_r3_gui>("g7_r3_gui");
    registry.add<g7_r3_hearts>("g7_r3_hearts");
    registry.add<g7_r3_stone>("g7_r3_stone");
    registry.add<g7_r3_wb>("g7_r3_wb");
    registry.add<g7_r3_wb_in>("g7_r3_wb_in");
    registry.add<g7_r4>("g7_r4");
    registry.add<g7_r4_bt>("g7_r4_bt");
    registry.add<g7_r4_lazu>("g7_r4_lazu");
    registry.add<g7_r4_wb>("g7_r4_wb");
    registry.add<g7_r4_y>("g7_r4_y");
    registry.add<g7_r4_y_in>("g7_r4_y_in");
    registry.add<g7_r4_yyy>("g7_r4_yyy");
}

}  // namespace game::level7
