#pragma once
#include "runtime/MovieClip.h"

namespace game {

// A caption with one frame per level: frames 1-10 levels 1-10, 11 level 0.
// It shows the current level's caption when built.
class mc_charpter1 : public rt::MovieClip {
public:
    explicit mc_charpter1(const rt::ClipInit& init);
};

}  // namespace game
