/*
 * Keeps timers in an unsorted list; runDue repeatedly picks the earliest until none is due. The
 * search starts afresh after each callback, because a callback may add or cancel timers.
 */
#include "Scheduler.h"

#include <algorithm>

namespace rt {

TimerId Scheduler::add(const Owner& owner, double ms, double interval, std::function<void()> fn) {
    TimerId id = nextId_++;
    entries_.push_back({id, now_ + std::max(0.0, ms), interval, owner.lifetime(),
                        std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void Scheduler::cancel(TimerId id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
}

bool Scheduler::pending(TimerId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id && e.life.alive(); });
}

double Scheduler::nextDue() const {
    double best = std::numeric_limits<double>::infinity();
    for (auto& e : entries_)
        if (e.life.alive()) best = std::min(best, e.due);
    return best;
}

void Scheduler::runDue(double now) {
    now_ = now;
    for (;;) {
        std::erase_if(entries_, [](const Entry& e) { return !e.life.alive(); });
        auto it = std::min_element(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.due < b.due || (a.due == b.due && a.id < b.id); });
        if (it == entries_.end() || it->due > now) return;
        // Holds the function while it runs, even if it cancels its own timer.
        std::shared_ptr<std::function<void()>> fn = it->fn;
        // Stepping from the due time, not from now, catches up: an interval of 100 first due at
        // 100 runs for 100, 200 and 300 when now is 350.
        if (it->interval > 0) it->due += it->interval;
        else entries_.erase(it);
        (*fn)();
    }
}

}  // namespace rt
