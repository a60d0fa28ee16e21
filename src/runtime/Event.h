#pragma once
#include <string>

namespace rt {

class DisplayObject;

enum class EventType {
    Tap,
    DoubleTap,
    Swipe,
    Tick,
    KeyDown,
    Resize,
    Activate,
    Deactivate,
    Exiting,
    Exit,
    SoundComplete,
    LoadProgress,
    LoadComplete,
};

enum class Key { Back, Exit, Menu };

struct Event {
    EventType type;
    DisplayObject* target = nullptr;         // innermost object, for taps
    DisplayObject* currentTarget = nullptr;  // object whose listener runs
    Key key = Key::Back;
    int offsetX = 0;                         // swipe: +1 right, -1 left
    double bytesLoaded = 0;
    double bytesTotal = 0;

    explicit Event(EventType t) : type(t) {}

    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    // Key defaults and the exit request can be refused by a listener.
    void preventDefault() { prevented_ = true; }
    bool defaultPrevented() const { return prevented_; }

private:
    bool stopped_ = false;
    bool prevented_ = false;
};

}  // namespace rt
