/*
 * Supplies level 3's view classes and its two kinds of state through the Level interface.
 * registerClasses fills the registry it is given, newRun draws a state from the random source, and
 * newApp makes one that starts without any presses.
 */
#include "Level3.h"

#include "Level3Fields.h"


#include "gameScene3.h"
#include "g3_r1.h"
#include "g3_r1_desk.h"
#include "g3_r1_frame.h"
#include "g3_r1_z.h"
#include "g3_r1_zpan.h"
#include "g3_r2.h"
#include "g3_r2_bigpan.h"
#include "g3_r2_tai.h"
#include "g3_r2_tai_box.h"
#include "g3_r2_underground.h"
#include "g3_r2_wbox.h"
#include "g3_r3.h"
#include "g3_r3_birdbox.h"
#include "g3_r3_down.h"
#include "g3_r3_syb.h"
#include "g3_r3_wb.h"
#include "g3_r3_z.h"
#include "g3_r4.h"
#include "g3_r4_down.h"
#include "g3_r4_y.h"

namespace game::level3 {

// Each class is added under a string that must be spelled exactly as the name it is looked up by,
// and the compiler cannot compare the two. A new view needs both its include above and its line
// here.
void Level3::registerClasses(rt::ClassRegistry& registry) const {
    registry.add<gameScene3>("gameScene3");
    registry.add<g3_r1>("g3_r1");
    registry.add<g3_r1_desk>("g3_r1_desk");
    registry.add<g3_r1_frame>("g3_r1_frame");
    registry.add<g3_r1_z>("g3_r1_z");
    registry.add<g3_r1_zpan>("g3_r1_zpan");
    registry.add<g3_r2>("g3_r2");
    registry.add<g3_r2_bigpan>("g3_r2_bigpan");
    registry.add<g3_r2_tai>("g3_r2_tai");
    registry.add<g3_r2_tai_box>("g3_r2_tai_box");
    registry.add<g3_r2_underground>("g3_r2_underground");
    registry.add<g3_r2_wbox>("g3_r2_wbox");
    registry.add<g3_r3>("g3_r3");
    registry.add<g3_r3_birdbox>("g3_r3_birdbox");
    registry.add<g3_r3_down>("g3_r3_down");
    registry.add<g3_r3_syb>("g3_r3_syb");
    registry.add<g3_r3_wb>("g3_r3_wb");
    registry.add<g3_r3_z>("g3_r3_z");
    registry.add<g3_r4>("g3_r4");
    registry.add<g3_r4_down>("g3_r4_down");
    registry.add<g3_r4_y>("g3_r4_y");
}

std::unique_ptr<LevelState> Level3::newRun(rt::Random& random) const { return Level3Fields::fresh(random); }

std::unique_ptr<LevelState> Level3::newApp() const { return std::make_unique<Level3Lasting>(); }

}  // namespace game::level3
