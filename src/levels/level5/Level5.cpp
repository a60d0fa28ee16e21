/*
 * Ties level 5 together by binding class names to C++ types and by creating the state of a new
 * run. registerClasses() covers the scene, its views and the stone buttons, while newRun() hands
 * back fresh fields that the views share. The registry is passed in, so the level itself stores
 * nothing.
 */
#include "Level5.h"

#include <string>

#include "Level5Fields.h"
#include "g5_mc_5jian.h"
#include "g5_mc_knifeit.h"
#include "g5_mcr2dmv.h"
#include "g5_mcstonebtns.h"
#include "g5_quan_ct.h"
#include "g5_r1.h"
#include "g5_r1deskdown.h"
#include "g5_r1desktop.h"
#include "g5_r1desktop_ct.h"
#include "g5_r1quan.h"
#include "g5_r1wb.h"
#include "g5_r2.h"
#include "g5_r2base.h"
#include "g5_r2dd.h"
#include "g5_r2round.h"
#include "g5_r2roundarrs.h"
#include "g5_r2top.h"
#include "g5_r3.h"
#include "g5_r3_z1.h"
#include "g5_r3bei.h"
#include "g5_r3bei_ct.h"
#include "g5_r3ddtop.h"
#include "g5_r3w.h"
#include "g5_r3wct.h"
#include "g5_r3z1ce.h"
#include "g5_r3zu1.h"
#include "g5_r4.h"
#include "g5_r4frame.h"
#include "g5_r4gin.h"
#include "g5_r4yuanding.h"
#include "g5_stonect.h"
#include "gameScene5.h"

namespace game::level5 {

void Level5::registerClasses(rt::ClassRegistry& registry) const {
    // Type and string are given separately, and the compiler does not compare them: a misspelt
    // string still builds, so change both together when renaming a class.
    registry.add<g5_mc_5jian>("g5_mc_5jian");
    registry.add<g5_mc_knifeit>("g5_mc_knifeit");
    registry.add<g5_mcr2dmv>("g5_mcr2dmv");
    registry.add<g5_quan_ct>("g5_quan_ct");
    registry.add<g5_r1>("g5_r1");
    registry.add<g5_r1deskdown>("g5_r1deskdown");
    registry.add<g5_r1desktop>("g5_r1desktop");
    registry.add<g5_r1desktop_ct>("g5_r1desktop_ct");
    registry.add<g5_r1quan>("g5_r1quan");
    registry.add<g5_r1wb>("g5_r1wb");
    registry.add<g5_r2>("g5_r2");
    registry.add<g5_r2base>("g5_r2base");
    registry.add<g5_r2dd>("g5_r2dd");
    registry.add<g5_r2round>("g5_r2round");
    registry.add<g5_r2roundarrs>("g5_r2roundarrs");
    registry.add<g5_r2top>("g5_r2top");
    registry.add<g5_r3>("g5_r3");
    registry.add<g5_r3_z1>("g5_r3_z1");
    registry.add<g5_r3bei>("g5_r3bei");
    registry.add<g5_r3bei_ct>("g5_r3bei_ct");
    registry.add<g5_r3ddtop>("g5_r3ddtop");
    registry.add<g5_r3w>("g5_r3w");
    registry.add<g5_r3wct>("g5_r3wct");
    registry.add<g5_r3z1ce>("g5_r3z1ce");
    registry.add<g5_r3zu1>("g5_r3zu1");
    registry.add<g5_r4>("g5_r4");
    registry.add<g5_r4frame>("g5_r4frame");
    registry.add<g5_r4gin>("g5_r4gin");
    registry.add<g5_r4yuanding>("g5_r4yuanding");
    registry.add<g5_stonect>("g5_stonect");
    registry.add<gameScene5>("gameScene5");
    // The six stone buttons: one class, the digit told by its class name's last figure.
    registry.add<g5_mcstonebtns>("g5_mcstonebtns");
    // The loop adds the names ending in 2 to 6. The first button has no figure in its name, which
    // is why it is added on its own above.
    for (int n = 2; n <= 6; ++n) registry.add<g5_mcstonebtns>("g5_mcstonebtns" + std::to_string(n));
}

// The caller owns the result and holds it by its base type; views such as g5_mc_5jian ask for it
// as Level5Fields.
std::unique_ptr<LevelState> Level5::newRun(rt::Random& random) const { return Level5Fields::fresh(random); }

}  // namespace game::level5
