/*
 * Connects level 9 to the game core. registerClasses files the scene and view classes under string
 * names in the registry it is given, and newRun supplies the state that those views share for a
 * run. Neither method keeps anything in Level9 itself, so both are const and can be called again
 * for another registry or another run.
 */
#include "Level9.h"

#include <string>

#include "Level9Fields.h"
#include "g9_mc_ct.h"
#include "g9_mc_doorop.h"
#include "g9_mc_eyeblockon.h"
#include "g9_mc_fishmv.h"
#include "g9_mc_fishop.h"
#include "g9_mc_hammermv.h"
#include "g9_mc_r3wyctop.h"
#include "g9_mc_r3ymv.h"
#include "g9_mc_r4guict.h"
#include "g9_mc_y6jon.h"
#include "g9_mcwoodbtnon.h"
#include "g9_r1.h"
#include "g9_r1box.h"
#include "g9_r1floor.h"
#include "g9_r1gui.h"
#include "g9_r1top.h"
#include "g9_r1veners.h"
#include "g9_r2.h"
#include "g9_r2book.h"
#include "g9_r2ct.h"
#include "g9_r2deskce.h"
#include "g9_r2la.h"
#include "g9_r2tong.h"
#include "g9_r2wallfish.h"
#include "g9_r3.h"
#include "g9_r3wall.h"
#include "g9_r3wy.h"
#include "g9_r3y.h"
#include "g9_r3yp_yy.h"
#include "g9_r4.h"
#include "g9_r4gui.h"
#include "g9_r4long.h"
#include "g9_r4lt1.h"
#include "gameScene9.h"

namespace game::level9 {

void Level9::registerClasses(rt::ClassRegistry& registry) const {
    // Each line pairs a C++ type with the name it is looked up by. The compiler does not check
    // that the two agree, so a mistyped string builds without complaint. A new view class needs
    // its include above as well as a line here.
    registry.add<g9_mc_ct>("g9_mc_ct");
    registry.add<g9_mc_doorop>("g9_mc_doorop");
    registry.add<g9_mc_eyeblockon>("g9_mc_eyeblockon");
    registry.add<g9_mc_fishop>("g9_mc_fishop");
    registry.add<g9_mc_hammermv>("g9_mc_hammermv");
    registry.add<g9_mc_r3wyctop>("g9_mc_r3wyctop");
    registry.add<g9_mc_r3ymv>("g9_mc_r3ymv");
    registry.add<g9_mc_r4guict>("g9_mc_r4guict");
    registry.add<g9_mc_y6jon>("g9_mc_y6jon");
    registry.add<g9_mcwoodbtnon>("g9_mcwoodbtnon");
    registry.add<g9_r1>("g9_r1");
    registry.add<g9_r1box>("g9_r1box");
    registry.add<g9_r1floor>("g9_r1floor");
    registry.add<g9_r1gui>("g9_r1gui");
    registry.add<g9_r1top>("g9_r1top");
    registry.add<g9_r1veners>("g9_r1veners");
    registry.add<g9_r2>("g9_r2");
    registry.add<g9_r2book>("g9_r2book");
    registry.add<g9_r2ct>("g9_r2ct");
    registry.add<g9_r2deskce>("g9_r2deskce");
    registry.add<g9_r2la>("g9_r2la");
    registry.add<g9_r2tong>("g9_r2tong");
    registry.add<g9_r2wallfish>("g9_r2wallfish");
    registry.add<g9_r3>("g9_r3");
    registry.add<g9_r3wall>("g9_r3wall");
    registry.add<g9_r3wy>("g9_r3wy");
    registry.add<g9_r3y>("g9_r3y");
    registry.add<g9_r4>("g9_r4");
    registry.add<g9_r4gui>("g9_r4gui");
    registry.add<g9_r4long>("g9_r4long");
    registry.add<g9_r4lt1>("g9_r4lt1");
    registry.add<gameScene9>("gameScene9");
    // Families: one class each, the member told by its class name.
    for (int n = 1; n <= 5; ++n) registry.add<g9_mc_fishmv>("g9_mc_fishmv_" + std::to_string(n));
    // The loop gives g9_r3yp_yy1 to g9_r3yp_yy4. These names have no underscore before the digit,
    // unlike g9_mc_fishmv_1 to g9_mc_fishmv_5, and the strings must keep that difference.
    for (int n = 1; n <= 4; ++n) registry.add<g9_r3yp_yy>("g9_r3yp_yy" + std::to_string(n));
}

// Ownership passes to the caller, and the Level9Fields pointer converts to one to its base. Each
// call builds a separate object with newly drawn numbers, so progress lasts only as long as the
// caller keeps the one it got.
std::unique_ptr<LevelState> Level9::newRun(rt::Random& random) const { return Level9Fields::fresh(random); }

}  // namespace game::level9
