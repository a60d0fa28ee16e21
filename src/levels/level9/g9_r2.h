#pragma once
#include "Level9View.h"

namespace game::level9 {

// Room 2: the fish on its wall once placed, the wall's open compartment
// once solved (with the six-pointed star until found), the object's mark
// on the drawer until the object is installed.
class g9_r2 : public Level9View {
public:
    explicit g9_r2(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level9
