#pragma once
#include "GameProbe.h"

namespace playtest {

// The probe for content without the game core: the scopes are found by the
// instance names the game's screens use; no game expression has an answer.
class RuntimeProbe : public GameProbe {
public:
    explicit RuntimeProbe(rt::App& app) : app_(app) {}

    rt::DisplayObject* scope(const std::string& name) override;
    std::optional<Value> expr(const std::string& name, const std::string& arg) override;

private:
    rt::DisplayObject* shownScene() const;
    rt::App& app_;
};

}  // namespace playtest
