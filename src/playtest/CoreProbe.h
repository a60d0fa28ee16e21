#pragma once
#include "GameProbe.h"
#include "core/MainGame.h"

namespace playtest {

// The probe for the game core: reads the root game object's fields and
// stores and finds the level's parts by their instance names.
class CoreProbe : public GameProbe {
public:
    explicit CoreProbe(rt::App& app) : app_(app) {}

    rt::DisplayObject* scope(const std::string& name) override;
    std::optional<Value> expr(const std::string& name, const std::string& arg) override;
    std::optional<Value> prop(rt::DisplayObject& obj, const std::string& prop) override;

private:
    game::MainGame* root() const;
    rt::MovieClip* shownScene() const;
    std::optional<Value> field(const game::MainGame& g, const std::string& name) const;
    rt::App& app_;
};

}  // namespace playtest
