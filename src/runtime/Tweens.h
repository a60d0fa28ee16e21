#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DisplayObject.h"
#include "Lifeline.h"

namespace rt {

enum class Ease { Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut };
enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };

double ease(Ease e, double progress);  // 0..1 -> 0..1
double getProp(const DisplayObject& d, Prop p);
void setProp(DisplayObject& d, Prop p, double v);

// One step of a tween: advances by a tick and reports when it is done.
class TweenStep {
public:
    virtual ~TweenStep() = default;
    // Advances by dtMs (one frame tick); returns the time left over once
    // done, or a negative number while still running.
    virtual double advance(double dtMs) = 0;
};
using Step = std::shared_ptr<TweenStep>;

struct PropTo {
    PropTo(Prop p, double toValue, std::optional<double> fromValue = std::nullopt)
        : prop(p), to(toValue), from(fromValue) {}
    Prop prop;
    double to;
    std::optional<double> from;  // else the value when the step starts
};

namespace tween {
// Property tween over seconds.
Step to(const Ref& target, double seconds, Ease e, std::vector<PropTo> props);
// Property tween over a number of frame ticks.
Step overTicks(const Ref& target, int ticks, Ease e, std::vector<PropTo> props);
Step call(std::function<void()> fn);
Step parallel(std::vector<Step> steps);
Step serial(std::vector<Step> steps);
}  // namespace tween

using TweenId = unsigned long;

// Runs tweens on frame ticks; a tween dies with its owner.
class Tweens {
public:
    TweenId run(const Owner& owner, Step step, std::function<void()> onEnd = {});
    void cancel(TweenId id);
    bool running(TweenId id) const;
    void update(double dtMs);
    size_t count() const { return runs_.size(); }

private:
    struct Run {
        TweenId id;
        Lifetime life;
        Step step;
        std::function<void()> onEnd;
    };
    std::vector<Run> runs_;
    TweenId nextId_ = 1;
    std::vector<TweenId> ids_;  // kept between updates: a tick allocates nothing
};

}  // namespace rt
