/*
 * Binds the level's scene and view classes to the names they are created by. The includes are
 * needed because add is a template over the complete class. Nothing is built here; the registry is
 * only filled.
 */
#include "Level1.h"


#include "gameScene.h"
#include "r1.h"
#include "r1_tan.h"
#include "r1_top.h"
#include "r1_wallbox.h"
#include "r1_z.h"
#include "r2.h"
#include "r2_desk.h"
#include "r2_p.h"
#include "r2_p_top.h"
#include "r2_p_down.h"
#include "r2_yq.h"
#include "r2_zu.h"
#include "r3.h"
#include "r3_wallbox.h"
#include "r3_yuan.h"
#include "r3_zutai.h"
#include "r4.h"
#include "r4_gui.h"
#include "r4_gui_lock.h"
#include "r4_lun.h"
#include "r4_ph.h"

namespace game::level1 {

void Level1::registerClasses(rt::ClassRegistry& registry) const {
    // The string is the lookup key and the template argument the C++ type. The compiler does not
    // check that the two agree, so a renamed or added class needs both kept in step by hand.
    registry.add<gameScene>("gameScene");
    registry.add<r1>("r1");
    registry.add<r1_tan>("r1_tan");
    registry.add<r1_top>("r1_top");
    registry.add<r1_wallbox>("r1_wallbox");
    registry.add<r1_z>("r1_z");
    registry.add<r2>("r2");
    registry.add<r2_desk>("r2_desk");
    registry.add<r2_p>("r2_p");
    registry.add<r2_p_top>("r2_p_top");
    registry.add<r2_p_down>("r2_p_down");
    registry.add<r2_yq>("r2_yq");
    registry.add<r2_zu>("r2_zu");
    registry.add<r3>("r3");
    registry.add<r3_wallbox>("r3_wallbox");
    registry.add<r3_yuan>("r3_yuan");
    registry.add<r3_zutai>("r3_zutai");
    registry.add<r4>("r4");
    registry.add<r4_gui>("r4_gui");
    registry.add<r4_gui_lock>("r4_gui_lock");
    registry.add<r4_lun>("r4_lun");
    registry.add<r4_ph>("r4_ph");
}

}  // namespace game::level1
