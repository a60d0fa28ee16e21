#pragma once
#include "core/View.h"

namespace game::level1 {

// The cupboard: leads to its top and bottom; its button shows once placed in the top.
class r2_p : public View {
public:
    explicit r2_p(const rt::ClipInit& init);
};

}  // namespace game::level1
