/*
 * Ties level 10's content to its code: registerClasses binds each content class name to the C++
 * class that runs it, and newRun makes the state those views share for a run. The views don't hold
 * that state themselves; a figure's press, for instance, goes into the Level10Fields string that
 * newRun set up.
 */
#include "Level10.h"

#include "Level10Fields.h"
#include "gameScene10.h"
#include "g10_r1.h"
#include "g10_r2.h"
#include "g10_r3.h"
#include "g10_r4.h"
#include "g10_r1skull.h"
#include "g10_r1box.h"
#include "g10_szblockOn.h"
#include "g10_mc_r1boxgai.h"
#include "g10_r1boxin.h"
#include "g10_topzugai_mv.h"
#include "g10_r2bed.h"
#include "g10_mc_cazimv.h"
#include "g10_r2beddown.h"
#include "g10_r2tong.h"
#include "g10_bowl_mv.h"
#include "g10_r2c.h"
#include "g10_r2wy.h"
#include "g10_mc_tkeyon.h"
#include "g10_mc_r2wyct.h"
#include "g10_mc_sxmv.h"
#include "g10_r3wb.h"
#include "g10_r3warrs.h"
#include "g10_r3f.h"
#include "g10_r3wd.h"
#include "g10_r3z1.h"
#include "g10_r3z1in.h"
#include "g10_r3z2.h"
#include "g10_r4brick.h"
#include "g10_mc_swordmv.h"
#include "g10_mc_brick_m.h"
#include "g10_r4face.h"
#include "g10_r4gang.h"
#include "g10_r4head.h"
#include "g10_r4lazu.h"
#include "g10_r4lock.h"
#include "g10_vm_paper.h"

namespace game::level10 {

// One class for each content class; the figures and the arrows are each one
// class under the numbered names the wall places them by.
void Level10::registerClasses(rt::ClassRegistry& registry) const {
    // The string is the name the content is matched by, so renaming a C++ class must leave it as
    // it is. LyingItem and PressClip have no entry of their own: they are bases whose constructors
    // need more than a ClipInit.
    registry.add<gameScene10>("gameScene10");
    registry.add<g10_r1>("g10_r1");
    registry.add<g10_r2>("g10_r2");
    registry.add<g10_r3>("g10_r3");
    registry.add<g10_r4>("g10_r4");
    registry.add<g10_r1skull>("g10_r1skull");
    registry.add<g10_r1box>("g10_r1box");
    registry.add<g10_szblockOn>("g10_szblockOn");
    registry.add<g10_mc_r1boxgai>("g10_mc_r1boxgai");
    registry.add<g10_r1boxin>("g10_r1boxin");
    registry.add<g10_topzugai_mv>("g10_topzugai_mv");
    registry.add<g10_r2bed>("g10_r2bed");
    registry.add<g10_mc_cazimv>("g10_mc_cazimv");
    registry.add<g10_r2beddown>("g10_r2beddown");
    registry.add<g10_r2tong>("g10_r2tong");
    registry.add<g10_bowl_mv>("g10_bowl_mv");
    registry.add<g10_r2c>("g10_r2c");
    registry.add<g10_r2wy>("g10_r2wy");
    registry.add<g10_mc_tkeyon>("g10_mc_tkeyon");
    registry.add<g10_mc_r2wyct>("g10_mc_r2wyct");
    // PressClip tells the figures apart by the last digit of the class name, so g10_mc_sxmv3
    // records 3. The numbers must stay within 1 to 9: a 10 would read as 0 and be ignored, an 11
    // would count as 1.
    for (int k = 1; k <= 7; ++k) registry.add<g10_mc_sxmv>("g10_mc_sxmv" + std::to_string(k));
    registry.add<g10_r3wb>("g10_r3wb");
    // The bounds are inclusive, giving g10_r3warrs1 to g10_r3warrs5.
    for (int k = 1; k <= 5; ++k) registry.add<g10_r3warrs>("g10_r3warrs" + std::to_string(k));
    registry.add<g10_r3f>("g10_r3f");
    registry.add<g10_r3wd>("g10_r3wd");
    registry.add<g10_r3z1>("g10_r3z1");
    registry.add<g10_r3z1in>("g10_r3z1in");
    registry.add<g10_r3z2>("g10_r3z2");
    registry.add<g10_r4brick>("g10_r4brick");
    registry.add<g10_mc_swordmv>("g10_mc_swordmv");
    registry.add<g10_mc_brick_m>("g10_mc_brick_m");
    registry.add<g10_r4face>("g10_r4face");
    registry.add<g10_r4gang>("g10_r4gang");
    registry.add<g10_r4head>("g10_r4head");
    registry.add<g10_r4lazu>("g10_r4lazu");
    registry.add<g10_r4lock>("g10_r4lock");
    registry.add<g10_vm_paper>("g10_vm_paper");
}

// Views reach this object through run<Level10Fields>(), so it has to be a Level10Fields although
// the return type says LevelState.
std::unique_ptr<LevelState> Level10::newRun(rt::Random& random) const { return Level10Fields::fresh(random); }

}  // namespace game::level10
