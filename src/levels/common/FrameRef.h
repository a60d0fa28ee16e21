#pragma once
#include <string>

#include "runtime/MovieClip.h"

namespace game::common {

// A frame of a clip by its label or its number; empty names none.
struct FrameRef {
    FrameRef() = default;
    FrameRef(const char* l) : label(l ? l : "") {}
    FrameRef(int n) : number(n) {}

    bool empty() const { return label.empty() && number == 0; }
    int in(const rt::MovieClip& c) const { return label.empty() ? number : c.frameOf(label); }
    void stopAt(rt::MovieClip& c) const {
        if (!label.empty()) c.gotoAndStop(label);
        else if (number > 0) c.gotoAndStop(number);
    }
    void playFrom(rt::MovieClip& c) const {
        if (!label.empty()) c.gotoAndPlay(label);
        else if (number > 0) c.gotoAndPlay(number);
    }

    std::string label;
    int number = 0;
};

}  // namespace game::common
