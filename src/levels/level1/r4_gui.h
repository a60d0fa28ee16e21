#pragma once
#include "core/View.h"

namespace game::level1 {

// The cabinet: leads to its lock; the slider shows once it is in the lock.
class r4_gui : public View {
public:
    explicit r4_gui(const rt::ClipInit& init);
};

}  // namespace game::level1
