#pragma once
#include "core/View.h"

namespace game::level4 {

// Room 1: its hot spots lie on the scene itself.
class g4_r1 : public View {
public:
    explicit g4_r1(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level4
