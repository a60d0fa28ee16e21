/*
 * Resolves a reference in two stages: the text before the first colon picks a starting object,
 * then the steps after it search downwards from there. For the named screens the game's probe is
 * asked first, and the runtime lookup by instance name answers when that returns null.
 */
#include "PathFinder.h"

#include <sstream>

#include "Failure.h"
#include "RuntimeProbe.h"

namespace playtest {

rt::DisplayObject* PathFinder::scope(const std::string& name) const {
    if (name == "root") return &session_.app().stage();
    if (name == "scene" || name == "bar" || name == "viewer" || name == "menu") {
        if (rt::DisplayObject* s = session_.probe().scope(name)) return s;
        // Content whose root is no game object (the fixtures) still has the
        // screens' instance names, which the runtime alone can find.
        return RuntimeProbe(session_.app()).scope(name);
    }
    throw Failure("unknown scope '" + name + "' (root, scene, bar, viewer or menu)");
}

rt::DisplayObject* PathFinder::find(const std::string& ref, bool visibleOnly) const {
    size_t colon = ref.find(':');
    if (colon == std::string::npos) throw Failure("expected SCOPE:PATH, not '" + ref + "'");
    rt::DisplayObject* at = scope(ref.substr(0, colon));
    std::istringstream steps(ref.substr(colon + 1));
    std::string step;
    // A null scope or a failed step ends the walk with nullptr. For "scene:" getline yields no
    // step, so the scope comes back unchanged.
    while (at && std::getline(steps, step, '/')) {
        if (step.empty()) throw Failure("empty step in '" + ref + "'");
        auto* c = dynamic_cast<rt::Container*>(at);
        at = c ? c->find(step, visibleOnly) : nullptr;
    }
    return at;
}

}  // namespace playtest
