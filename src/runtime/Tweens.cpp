/*
 * Advances tweens as trees of steps, one tick at a time. Tweens::update hands the elapsed
 * milliseconds to the root step of a run; serial and parallel steps pass time on to their
 * children, property steps write eased values into a display object, and call steps invoke a
 * function. The result of advance ties them together: negative means still running, zero or more
 * is the time not used, so a series can go on within the same tick. Steps hold their own progress
 * and never reset it, so a step object serves one run only.
 */
#include "Tweens.h"

#include <algorithm>

#include <tweeny/tweeny.h>

namespace rt {

double ease(Ease e, double p) {
    using E = tweeny::easing;
    float t = static_cast<float>(std::clamp(p, 0.0, 1.0));
    switch (e) {
        case Ease::SineIn: return E::sinusoidalInEasing::run<double>(t, 0.0, 1.0);
        case Ease::SineOut: return E::sinusoidalOutEasing::run<double>(t, 0.0, 1.0);
        case Ease::SineInOut: return E::sinusoidalInOutEasing::run<double>(t, 0.0, 1.0);
        case Ease::QuadIn: return E::quadraticInEasing::run<double>(t, 0.0, 1.0);
        case Ease::QuadOut: return E::quadraticOutEasing::run<double>(t, 0.0, 1.0);
        case Ease::QuadInOut: return E::quadraticInOutEasing::run<double>(t, 0.0, 1.0);
        default: return E::linearEasing::run<double>(t, 0.0, 1.0);
    }
}

double getProp(const DisplayObject& d, Prop p) {
    switch (p) {
        case Prop::X: return d.x;
        case Prop::Y: return d.y;
        case Prop::ScaleX: return d.scaleX;
        case Prop::ScaleY: return d.scaleY;
        case Prop::Rotation: return d.rotation;
        default: return d.alpha;
    }
}

void setProp(DisplayObject& d, Prop p, double v) {
    switch (p) {
        case Prop::X: d.x = v; break;
        case Prop::Y: d.y = v; break;
        case Prop::ScaleX: d.scaleX = v; break;
        case Prop::ScaleY: d.scaleY = v; break;
        case Prop::Rotation: d.rotation = v; break;
        default: d.alpha = v; break;
    }
}

namespace {

class PropertyStep : public TweenStep {
public:
    PropertyStep(const Ref& target, double durationMs, int ticks, Ease e, std::vector<PropTo> props)
        : target_(target), durationMs_(durationMs), ticks_(ticks), ease_(e), props_(std::move(props)) {}

    double advance(double dtMs) override {
        Ref t = target_.lock();
        // The start values go in even when this call brings no time, as when the step before ended
        // exactly on the tick.
        if (!started_) start(t.get());
        double left;
        double p;
        if (ticks_ > 0) {
            // Started by the time a step before it left over: its first tick is the next one.
            if (dtMs <= 0) return -1;
            // Counted in ticks, whatever their length: with 4 ticks the first gives 0.25 and the
            // fourth gives 1, with no time left over.
            p = double(++ticksDone_) / ticks_;
            left = 0;
        } else {
            // With a duration of 100 ms and two ticks of 60, elapsed_ reaches 120: progress is
            // capped at 1 and 20 ms go back to the caller. A duration of zero ends at once and
            // returns the whole tick.
            elapsed_ += dtMs;
            p = durationMs_ > 0 ? elapsed_ / durationMs_ : 1;
            left = elapsed_ - durationMs_;
        }
        p = std::min(1.0, p);
        // Time runs on when the target is gone, so a series holding this step still reaches its
        // later steps.
        if (t) {
            double k = ease(ease_, p);
            for (auto& pr : props_) setProp(*t, pr.prop, *pr.from + (pr.to - *pr.from) * k);
        }
        // A finished step must not return a negative number, which would read as still running.
        return p >= 1 ? std::max(0.0, left) : -1;
    }

    // The target stands at its start values the moment the step begins.
    void start(DisplayObject* t) {
        started_ = true;
        for (auto& pr : props_) {
            // Read here and not at construction, so in a series the property starts from where the
            // earlier steps left it. The value is stored, since later ticks interpolate from it
            // while the property itself moves.
            if (!pr.from) pr.from = t ? getProp(*t, pr.prop) : 0;
            if (t) setProp(*t, pr.prop, *pr.from);
        }
    }

private:
    std::weak_ptr<DisplayObject> target_;
    double durationMs_;
    int ticks_;
    Ease ease_;
    std::vector<PropTo> props_;
    bool started_ = false;
    double elapsed_ = 0;
    int ticksDone_ = 0;
};

class CallStep : public TweenStep {
public:
    explicit CallStep(std::function<void()> fn) : fn_(std::move(fn)) {}
    double advance(double dtMs) override {
        if (!done_) {
            // Set before the call: if fn_ itself leads to another update, this step is already
            // marked and does not fire twice.
            done_ = true;
            fn_();
        }
        // A call takes no time, so the whole tick is passed on.
        return dtMs;
    }

private:
    std::function<void()> fn_;
    bool done_ = false;
};

class ParallelStep : public TweenStep {
public:
    // left_ takes its size from the member steps_, which is declared first and so already filled;
    // the parameter s has been moved from by then.
    explicit ParallelStep(std::vector<Step> s) : steps_(std::move(s)), left_(steps_.size(), -1) {}
    double advance(double dtMs) override {
        double leftover = dtMs;
        bool all = true;
        for (size_t i = 0; i < steps_.size(); ++i) {
            // A negative entry marks a child still running; once it is done it is not advanced
            // again.
            if (left_[i] < 0) left_[i] = steps_[i]->advance(dtMs);
            // The smallest remainder wins: two children ending in the same 50 ms tick with 10 and
            // 30 ms left give 10, the time after the slower one. An empty list returns the whole
            // tick.
            if (left_[i] < 0) all = false;
            else leftover = std::min(leftover, left_[i]);
        }
        return all ? leftover : -1;
    }

private:
    std::vector<Step> steps_;
    std::vector<double> left_;
};

// Steps in turn; the time a step leaves over goes to the next, and steps
// that take no time (function calls) run in the same tick.
class SerialStep : public TweenStep {
public:
    explicit SerialStep(std::vector<Step> s) : steps_(std::move(s)) {}
    double advance(double dtMs) override {
        double dt = dtMs;
        while (index_ < steps_.size()) {
            double left = steps_[index_]->advance(dt);
            // index_ stays put, so the next tick resumes with this same child.
            if (left < 0) return -1;
            ++index_;
            dt = left;
        }
        return dt;
    }

private:
    std::vector<Step> steps_;
    size_t index_ = 0;
};

}  // namespace

namespace tween {
Step to(const Ref& target, double seconds, Ease e, std::vector<PropTo> props) {
    // Zero ticks selects the timed branch of PropertyStep.
    return std::make_shared<PropertyStep>(target, seconds * 1000.0, 0, e, std::move(props));
}
Step overTicks(const Ref& target, int ticks, Ease e, std::vector<PropTo> props) {
    // At least one tick, because a count of zero would switch the step to timing by milliseconds.
    return std::make_shared<PropertyStep>(target, 0, std::max(1, ticks), e, std::move(props));
}
Step call(std::function<void()> fn) { return std::make_shared<CallStep>(std::move(fn)); }
Step parallel(std::vector<Step> steps) { return std::make_shared<ParallelStep>(std::move(steps)); }
Step serial(std::vector<Step> steps) { return std::make_shared<SerialStep>(std::move(steps)); }
}  // namespace tween

TweenId Tweens::run(const Owner& owner, Step step, std::function<void()> onEnd) {
    TweenId id = nextId_++;
    // Steps and end callbacks may call this during an update. The new run is not in that update's
    // list of ids, so it first advances on a later one.
    runs_.push_back({id, owner.lifetime(), std::move(step), std::move(onEnd)});
    return id;
}

void Tweens::cancel(TweenId id) {
    // The run goes without its onEnd being called.
    std::erase_if(runs_, [&](const Run& r) { return r.id == id; });
}

bool Tweens::running(TweenId id) const {
    // A run whose owner has died counts as stopped, even before update has removed it.
    return std::any_of(runs_.begin(), runs_.end(), [&](const Run& r) { return r.id == id && r.life.alive(); });
}

void Tweens::update(double dtMs) {
    std::vector<TweenId> ids;
    ids.swap(ids_);  // an update inside an update starts from an empty list
    ids.clear();
    // The loop goes by id because a step or callback may add or erase runs, which invalidates
    // iterators into runs_.
    for (auto& r : runs_) ids.push_back(r.id);
    for (TweenId id : ids) {
        auto it = std::find_if(runs_.begin(), runs_.end(), [&](const Run& r) { return r.id == id; });
        if (it == runs_.end()) continue;
        // The owner is gone: the run is dropped with neither a last step nor its onEnd.
        if (!it->life.alive()) {
            runs_.erase(it);
            continue;
        }
        // This copy keeps the step alive while it executes, even if it cancels its own run.
        Step step = it->step;
        if (step->advance(dtMs) < 0) continue;
        it = std::find_if(runs_.begin(), runs_.end(), [&](const Run& r) { return r.id == id; });
        if (it == runs_.end()) continue;  // cancelled by one of its own steps
        // Everything needed is taken out before the erase, and the erase comes before the
        // callback, so onEnd finds this run already over and may freely start or cancel others.
        auto onEnd = std::move(it->onEnd);
        Lifetime life = it->life;
        runs_.erase(it);
        // Checked again, since the last step may have ended the owner's life.
        if (onEnd && life.alive()) onEnd();
    }
    ids_.swap(ids);
}

}  // namespace rt
