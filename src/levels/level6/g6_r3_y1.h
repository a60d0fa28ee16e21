#pragma once
#include <functional>

#include "core/View.h"

namespace game::level6 {

// The oil machine where the level's two branches meet: the funnel in its oil
// hole, the oil poured through the funnel and the wrench on its nut set it
// running, and the run ends by pushing out the triangular handle. Without
// oil the run idles at frames 13 to 16 until the pour.
class g6_r3_y1 : public View {
public:
    explicit g6_r3_y1(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kLoopFrom = 13, kLoopEnd = 16, kRunEnd = 22, kHandleFrame = 24;
    static constexpr double kPouredDelayMs = 300;

private:
    void enterWait();
    void onTap(const std::string& name, rt::Event& e) override;
    void placeFunnel();
    void pour();
    void placeWrench();
    void poured();
    // A moving part that stands still: at its end once in place, else hidden;
    // a move started later runs `atEnd` when it gets there.
    void restPart(const char* part, bool in, std::function<void()> atEnd);
    bool shows(const char* part) const;

    bool _hu_done = false;
};

}  // namespace game::level6
