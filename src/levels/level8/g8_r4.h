#pragma once
#include "core/View.h"

namespace game::level8 {

// Room 4, display only: the pieces placed in its close-ups.
class g8_r4 : public View {
public:
    explicit g8_r4(const rt::ClipInit& init);
    static rt::Needs needs();

};

}  // namespace game::level8
