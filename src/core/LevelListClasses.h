#pragma once
#include "runtime/ClassRegistry.h"

namespace game {

// The level list's clip classes: mc_levels, levelthumb_fen, mc_charpter1, mc_changelang.
void registerLevelList(rt::ClassRegistry& registry);

}  // namespace game
