#pragma once
#include <ostream>

#include "runtime/DisplayObject.h"

namespace playtest {

// Writes the display tree below an object, one indented line per object.
class TreeDump {
public:
    explicit TreeDump(std::ostream& out) : out_(out) {}
    void write(const rt::DisplayObject& obj, int depth = 0);

private:
    std::ostream& out_;
};

}  // namespace playtest
