/*
 * Ties the level's class names to the C++ types that stand for them and supplies the state for a
 * new run. Most types are registered under their own name; the button families put one type under
 * several names, and the instance tells from its name which member it is. A class added to the
 * level needs its entry in registerClasses() as well as its include.
 */
#include "Level2.h"

#include "Level2Fields.h"
#include <string>

#include "g2_mc_3jianpress.h"
#include "g2_mc_arrsbtns.h"
#include "g2_mc_butterflybtn.h"
#include "g2_mc_r3sklleye.h"
#include "g2_mc_yymv.h"
#include "g2_mczu_up.h"
#include "g2_r1.h"
#include "g2_r1ball.h"
#include "g2_r1box.h"
#include "g2_r2.h"
#include "g2_r2basebox.h"
#include "g2_r2ct.h"
#include "g2_r2qian.h"
#include "g2_r2quan.h"
#include "g2_r2quanmv.h"
#include "g2_r2yy.h"
#include "g2_r3.h"
#include "g2_r3box.h"
#include "g2_r3top.h"
#include "g2_r3zu2.h"
#include "g2_r4.h"
#include "g2_r4box.h"
#include "g2_r4desk.h"
#include "g2_r4deskgai.h"
#include "g2_r4doortop.h"
#include "g2_r4stone.h"
#include "g2_saizimc.h"
#include "g2_syb.h"
#include "g2_viewmc_saizi.h"
#include "gameScene2.h"

namespace game::level2 {

void Level2::registerClasses(rt::ClassRegistry& registry) const {
    registry.add<g2_mc_butterflybtn>("g2_mc_butterflybtn");
    registry.add<g2_mc_r3sklleye>("g2_mc_r3sklleye");
    registry.add<g2_mc_yymv>("g2_mc_yymv");
    registry.add<g2_mczu_up>("g2_mczu_up");
    registry.add<g2_r1>("g2_r1");
    registry.add<g2_r1ball>("g2_r1ball");
    registry.add<g2_r1box>("g2_r1box");
    registry.add<g2_r2>("g2_r2");
    registry.add<g2_r2basebox>("g2_r2basebox");
    registry.add<g2_r2ct>("g2_r2ct");
    registry.add<g2_r2qian>("g2_r2qian");
    registry.add<g2_r2quan>("g2_r2quan");
    registry.add<g2_r2quanmv>("g2_r2quanmv");
    registry.add<g2_r2yy>("g2_r2yy");
    registry.add<g2_r3>("g2_r3");
    registry.add<g2_r3box>("g2_r3box");
    registry.add<g2_r3top>("g2_r3top");
    registry.add<g2_r3zu2>("g2_r3zu2");
    registry.add<g2_r4>("g2_r4");
    registry.add<g2_r4box>("g2_r4box");
    registry.add<g2_r4desk>("g2_r4desk");
    registry.add<g2_r4deskgai>("g2_r4deskgai");
    registry.add<g2_r4doortop>("g2_r4doortop");
    registry.add<g2_r4stone>("g2_r4stone");
    registry.add<g2_saizimc>("g2_saizimc");
    registry.add<g2_viewmc_saizi>("g2_viewmc_saizi");
    registry.add<gameScene2>("gameScene2");
    // Button families: one class each, the member told by its class name's last digit.
    for (const char* cls : {"g2_mc_3jianpress", "g2_mc_3jianpress2", "g2_mc_3jianpress3"}) registry.add<g2_mc_3jianpress>(cls);
    // The first name of each of these families ends in no digit; the numbered ones start at 2.
    for (const char* cls : {"g2_mc_arrsbtns", "g2_mc_arrsbtns2", "g2_mc_arrsbtns3"}) registry.add<g2_mc_arrsbtns>(cls);
    // This family numbers its first member too: g2_syb_1 to g2_syb_9.
    for (int n = 1; n <= 9; ++n) registry.add<g2_syb>("g2_syb_" + std::to_string(n));
}

// Each call hands the caller a state of its own to keep, made with the random source passed in.
std::unique_ptr<LevelState> Level2::newRun(rt::Random& random) const { return Level2Fields::fresh(random); }

}  // namespace game::level2
