#pragma once
#include "core/View.h"

namespace game::level7 {

// The altar of room 1, a picture to look at.
class g7_r1_zutai : public View {
public:
    explicit g7_r1_zutai(const rt::ClipInit& init) : View(init) { stop(); }
};

}  // namespace game::level7
