#pragma once
#include "Level9View.h"

namespace game::level9 {

// Room 3: the special button and the leaf once placed, the eye lock open
// once opened (with its star until found).
class g9_r3 : public Level9View {
public:
    explicit g9_r3(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level9
