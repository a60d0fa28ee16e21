/*
 * Registers the level's scene and view classes under string names, so that the runtime can create
 * them by name. Each string here is the class's own name spelled out, and the compiler can't
 * notice a misspelt or forgotten one.
 */
#include "Level4.h"

#include "gameScene4.h"
#include "g4_r1.h"
#include "g4_r1_desk.h"
#include "g4_r1_guice.h"
#include "g4_r1_wall.h"
#include "g4_r1_z1.h"
#include "g4_r2.h"
#include "g4_r2_corner.h"
#include "g4_r2_doortop.h"
#include "g4_r2_dun.h"
#include "g4_r2_monster.h"
#include "g4_r2_zu2.h"
#include "g4_r3.h"
#include "g4_r3_chains.h"
#include "g4_r3_desk.h"
#include "g4_r3_wall.h"
#include "g4_r3_wallleft.h"
#include "g4_r3_wb.h"
#include "g4_r4.h"
#include "g4_r4_base.h"
#include "g4_r4_door.h"
#include "g4_r4_wb.h"
#include "g4_r4_zu.h"

namespace game::level4 {

// A new view needs its header included above and a line here. The template argument and the string
// are independent, so a copied line with only one of them changed still compiles and ties a name
// to the wrong class.
void Level4::registerClasses(rt::ClassRegistry& registry) const {
    registry.add<gameScene4>("gameScene4");
    registry.add<g4_r1>("g4_r1");
    registry.add<g4_r1_desk>("g4_r1_desk");
    registry.add<g4_r1_guice>("g4_r1_guice");
    registry.add<g4_r1_wall>("g4_r1_wall");
    registry.add<g4_r1_z1>("g4_r1_z1");
    registry.add<g4_r2>("g4_r2");
    registry.add<g4_r2_corner>("g4_r2_corner");
    registry.add<g4_r2_doortop>("g4_r2_doortop");
    registry.add<g4_r2_dun>("g4_r2_dun");
    registry.add<g4_r2_monster>("g4_r2_monster");
    registry.add<g4_r2_zu2>("g4_r2_zu2");
    registry.add<g4_r3>("g4_r3");
    registry.add<g4_r3_chains>("g4_r3_chains");
    registry.add<g4_r3_desk>("g4_r3_desk");
    registry.add<g4_r3_wall>("g4_r3_wall");
    registry.add<g4_r3_wallleft>("g4_r3_wallleft");
    registry.add<g4_r3_wb>("g4_r3_wb");
    registry.add<g4_r4>("g4_r4");
    registry.add<g4_r4_base>("g4_r4_base");
    registry.add<g4_r4_door>("g4_r4_door");
    registry.add<g4_r4_wb>("g4_r4_wb");
    registry.add<g4_r4_zu>("g4_r4_zu");
}

}  // namespace game::level4
