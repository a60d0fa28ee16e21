#pragma once
#include "Level2Fields.h"
#include "core/View.h"

namespace game::level2 {

// Level 2's views: the level's run fields at hand, and its puzzles checked
// every 800 ms while their view shows.
class Level2View : public View {
public:
    using View::View;

    static constexpr double kCheckMs = 800;

protected:
    Level2Fields& fields() { return run<Level2Fields>(); }
    void startCheck(std::function<void()> test) { poll(kCheckMs, std::move(test)); }
};

}  // namespace game::level2
