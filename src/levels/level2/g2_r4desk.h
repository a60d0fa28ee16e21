#pragma once
#include "Level2View.h"

namespace game::level2 {

// The symbol desk: nine symbols pressed in the carved order open it on the yellow stone ball.
class g2_r4desk : public Level2View {
public:
    explicit g2_r4desk(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    bool test();
    void raiseSymbols();
};

}  // namespace game::level2
