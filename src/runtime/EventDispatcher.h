#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Event.h"
#include "Lifeline.h"

namespace rt {

using Listener = std::function<void(Event&)>;

// Listeners are identified by (type, owner, tag): adding the same one twice
// adds nothing, which lets a view hook its handler again on a replayed frame
// without doubling it. A listener dies with its owner.
class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    void addListener(EventType type, const Owner& owner, const std::string& tag, Listener fn);
    void removeListener(EventType type, const Owner& owner, const std::string& tag);
    void removeListenersOf(const Owner& owner);
    bool hasListener(EventType type) const;
    int listenerCount(EventType type) const;

    // Runs this object's listeners of the event's type, in the order added.
    void notify(Event& e);

private:
    struct Entry {
        EventType type;
        const Owner* owner;
        Lifetime life;
        std::string tag;
        std::shared_ptr<Listener> fn;  // shared, so running it copies nothing
        unsigned long id;
    };
    std::vector<Entry> entries_;
    unsigned long nextId_ = 1;
    // The ids a notify works through, kept so that a steady stream of events
    // allocates nothing; a notify inside a notify uses its own.
    std::vector<unsigned long> ids_;
    int notifying_ = 0;
};

}  // namespace rt
