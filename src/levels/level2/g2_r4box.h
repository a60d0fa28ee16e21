#pragma once
#include "Level2View.h"

namespace game::level2 {

// The arrow box: the last five arrow presses 3, 1, 3, 2, 1 open it.
class g2_r4box : public Level2View {
public:
    explicit g2_r4box(const rt::ClipInit& init);

private:
    void test();
};

}  // namespace game::level2
