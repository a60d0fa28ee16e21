#pragma once
#include <string>

#include "Session.h"

namespace playtest {

// Finds the object a `SCOPE:PATH` names: each `/`-separated step is the
// shallowest match below the previous one (breadth-first).
class PathFinder {
public:
    explicit PathFinder(Session& session) : session_(session) {}

    // nullptr when nothing matches; Failure for a malformed reference or an
    // unknown scope. An empty PATH names the scope itself.
    rt::DisplayObject* find(const std::string& ref, bool visibleOnly) const;
    rt::DisplayObject* scope(const std::string& name) const;

private:
    Session& session_;
};

}  // namespace playtest
