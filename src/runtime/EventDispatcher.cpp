/*
 * Keeps one object's listeners in the order added and runs those of an event's type. Entries whose
 * owner has ended count as absent at once, but are erased only when the next notify starts.
 */
#include "EventDispatcher.h"

#include <algorithm>

namespace rt {

void EventDispatcher::addListener(EventType type, const Owner& owner, const std::string& tag, Listener fn) {
    for (auto& e : entries_)
        if (e.type == type && e.owner == &owner && e.tag == tag && e.life.alive()) return;
    entries_.push_back({type, &owner, owner.lifetime(), tag, std::make_shared<Listener>(std::move(fn)), nextId_++});
}

void EventDispatcher::removeListener(EventType type, const Owner& owner, const std::string& tag) {
    std::erase_if(entries_, [&](const Entry& e) { return e.type == type && e.owner == &owner && e.tag == tag; });
}

void EventDispatcher::removeListenersOf(const Owner& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner; });
}

bool EventDispatcher::hasListener(EventType type) const { return listenerCount(type) > 0; }

int EventDispatcher::listenerCount(EventType type) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.type == type && e.life.alive(); }));
}

void EventDispatcher::notify(Event& e) {
    std::erase_if(entries_, [](const Entry& x) { return !x.life.alive(); });
    // Work on ids so a listener may add or remove listeners while we run.
    std::vector<unsigned long> nested;
    // A nested notify must not clear the list that the outer one is still walking.
    std::vector<unsigned long>& ids = notifying_ ? nested : ids_;
    ids.clear();
    for (auto& x : entries_)
        if (x.type == e.type) ids.push_back(x.id);
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(++d) {}
        // Runs on an exception too, so ids_ becomes usable again.
        ~Depth() { --n; }
    } depth(notifying_);
    for (size_t i = 0; i < ids.size(); ++i) {
        unsigned long id = ids[i];
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
        // A listener removed by an earlier one is skipped; one added meanwhile has no id in the
        // list and waits for the next event. stopped() is not consulted here.
        if (it == entries_.end() || !it->life.alive()) continue;
        std::shared_ptr<Listener> fn = it->fn;  // the entry may go away while it runs
        (*fn)(e);
    }
}

}  // namespace rt
