#pragma once
#include "Level9View.h"

namespace game::level9 {

// Room 1: the dancer on its box once installed, the wheel lock's hole until it is filled.
class g9_r1 : public Level9View {
public:
    explicit g9_r1(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level9
