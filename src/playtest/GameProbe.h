#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Value.h"
#include "runtime/App.h"

namespace playtest {

// What the driver asks of the game beyond the display runtime. Each call
// returns nullopt when the running app cannot answer it (no game core, or
// not on a level frame), and the driver reports that as the value "none"
// or, for scopes, as nothing found.
class GameProbe {
public:
    virtual ~GameProbe() = default;

    // The object a scope names: "scene", "bar", "viewer", "menu" ("root" is the driver's own).
    virtual rt::DisplayObject* scope(const std::string& name) = 0;
    // Expressions: "label", "room", "stack", "field", "data", "store", "item",
    // "selected", "slots", "score", "msg", "fit", "tune"; `arg` is the rest
    // of the expression ("lv_scores", "g0_coin.finds").
    virtual std::optional<Value> expr(const std::string& name, const std::string& arg) = 0;
    // Properties the game adds to its views, such as a view's `state`.
    virtual std::optional<Value> prop(rt::DisplayObject& /*obj*/, const std::string& /*prop*/) { return std::nullopt; }
};

// The game's side: registers its classes and makes its probe. The driver
// and the windowed program both start the game through this.
class GameHooks {
public:
    virtual ~GameHooks() = default;
    virtual void registerClasses(rt::ClassRegistry& registry) = 0;
    virtual std::unique_ptr<GameProbe> probe(rt::App& app) = 0;
};

// The game's hooks when the game is built in, else hooks that know only the runtime.
std::unique_ptr<GameHooks> makeGameHooks();

}  // namespace playtest
