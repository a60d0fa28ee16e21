#pragma once
#include <functional>
#include <memory>
#include <limits>
#include <vector>

#include "Lifeline.h"

namespace rt {

using TimerId = unsigned long;

// One-shot and repeating timers on the app's clock; each dies with its owner.
class Scheduler {
public:
    TimerId after(const Owner& owner, double ms, std::function<void()> fn) { return add(owner, ms, 0, std::move(fn)); }
    TimerId every(const Owner& owner, double ms, std::function<void()> fn) {
        return add(owner, ms, ms > 0 ? ms : 1, std::move(fn));
    }
    void cancel(TimerId id);
    bool pending(TimerId id) const;

    double nextDue() const;
    // Runs, in time order, every timer due at `now` or before.
    void runDue(double now);
    void setNow(double now) { now_ = now; }

private:
    TimerId add(const Owner& owner, double ms, double interval, std::function<void()> fn);
    struct Entry {
        TimerId id;
        double due;
        double interval;  // 0: one-shot
        Lifetime life;
        std::shared_ptr<std::function<void()>> fn;  // shared, so running it copies nothing
    };
    std::vector<Entry> entries_;
    TimerId nextId_ = 1;
    double now_ = 0;
};

}  // namespace rt
