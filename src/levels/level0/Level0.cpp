/*
 * Binds level 0's scene class and its view classes to names in the registry. Each name is spelled
 * exactly like its class, and a class added to the level needs its own line here.
 */
#include "Level0.h"


#include "g0_paper_v.h"
#include "g0_r1.h"
#include "g0_r1_box.h"
#include "g0_r1_doortop.h"
#include "g0_r1_sz.h"
#include "g0_r1_torch.h"
#include "g0_r1_zz.h"
#include "gameScene0.h"

namespace game::level0 {

void Level0::registerClasses(rt::ClassRegistry& registry) const {
    registry.add<gameScene0>("gameScene0");
    registry.add<g0_r1>("g0_r1");
    registry.add<g0_r1_box>("g0_r1_box");
    registry.add<g0_r1_doortop>("g0_r1_doortop");
    registry.add<g0_r1_sz>("g0_r1_sz");
    registry.add<g0_r1_torch>("g0_r1_torch");
    registry.add<g0_r1_zz>("g0_r1_zz");
    registry.add<g0_paper_v>("g0_paper_v");
}

}  // namespace game::level0
