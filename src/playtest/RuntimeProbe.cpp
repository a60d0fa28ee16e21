/*
 * Finds screens by fixed instance names among the root's children.
 */
#include "RuntimeProbe.h"

namespace playtest {

// Tries mg0 to mg10 in order, so the lowest-numbered scene wins when two are shown.
rt::DisplayObject* RuntimeProbe::shownScene() const {
    for (int level = 0; level <= 10; ++level) {
        rt::DisplayObject* s = app_.root()->child("mg" + std::to_string(level));
        if (s && s->shownOnStage()) return s;
    }
    return nullptr;
}

rt::DisplayObject* RuntimeProbe::scope(const std::string& name) {
    // Also covers shownScene(), which uses the root without testing it.
    if (!app_.root()) return nullptr;
    if (name == "scene") return shownScene();
    if (name == "bar") return app_.root()->child("itemsbar");
    if (name == "viewer") return app_.root()->child("viewmc");
    if (name == "menu") return app_.root()->child("menumc");
    return nullptr;
}

std::optional<Value> RuntimeProbe::expr(const std::string&, const std::string&) { return std::nullopt; }

}  // namespace playtest
