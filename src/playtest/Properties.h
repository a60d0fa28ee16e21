#pragma once
#include <string>

#include "GameProbe.h"
#include "Value.h"

namespace playtest {

// What `prop SCOPE:PATH.PROP` reads from one object.
class Properties {
public:
    explicit Properties(GameProbe& probe) : probe_(probe) {}
    // Failure for a property the language does not have.
    Value read(rt::DisplayObject& obj, const std::string& prop) const;

private:
    GameProbe& probe_;
};

}  // namespace playtest
