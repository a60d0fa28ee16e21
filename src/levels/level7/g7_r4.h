#pragma once
#include "core/View.h"

namespace game::level7 {

// Room 4: the turning buttons, the shaft and the groove show what has been placed; no taps of its own.
class g7_r4 : public View {
public:
    explicit g7_r4(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level7
