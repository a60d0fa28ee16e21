/*
 * Loads the game's content, works out from it which levels have a built scene, and drives a
 * running game from screen to screen. The moves set a frame on the root clip, or on the visible
 * scene, and then let game time pass so that the change plays out. A view can only be chosen once
 * a level's scene is showing.
 */
#include "GameScreens.h"

#include "levels/Levels.h"
#include "runtime/ContentLoader.h"

namespace bench {

namespace {
constexpr double kEntryMs = 3000;  // the level's entry and its caption
}

std::filesystem::path entryFile() { return std::filesystem::path(GAME_ASSETS_DIR) / "game.json"; }

std::shared_ptr<const rt::Content> loadGame() {
    return std::make_shared<const rt::Content>(rt::ContentLoader::load(entryFile()));
}

std::vector<LevelInfo> builtLevels(const rt::Content& content) {
    std::vector<LevelInfo> out;
    const rt::Symbol* root = content.symbol(content.root);
    const rt::Symbol* bar = content.symbol("itemsBar");
    if (!root) return out;
    for (int level = 0; level <= 10; ++level) {
        std::string name = "mg" + std::to_string(level);
        for (const rt::Placement& p : root->children) {
            const rt::Symbol* scene = p.name == name ? content.symbol(p.symbol) : nullptr;
            if (!scene || scene->cls.empty()) continue;
            LevelInfo info{level, p.from, {}, 0};
            for (const auto& [label, frame] : scene->labels) info.views.push_back(label);
            // The closing underscore keeps level 1 from counting level 10's items: "g1_" does not
            // begin "g10_key". Without a bar symbol the count stays 0.
            std::string prefix = "g" + std::to_string(level) + "_";
            for (const rt::Placement& item : bar ? bar->children : std::vector<rt::Placement>{})
                info.items += item.name.rfind(prefix, 0) == 0;
            out.push_back(info);
        }
    }
    return out;
}

// The app is built on the filled registry, so registration comes first.
Game::Game(rt::Platform& platform, std::shared_ptr<const rt::Content> content, uint64_t seed) {
    game::registerGame(registry_, catalog_);
    app_ = std::make_unique<rt::App>(platform, std::move(content), registry_, seed);
    app_->start();
    run(500);
}

// The first visible scene among the root's children, or null, which callers must check for.
game::Scene* Game::scene() {
    for (auto& c : root().children())
        if (auto* s = dynamic_cast<game::Scene*>(c.get()); s && s->visible) return s;
    return nullptr;
}

void Game::toTitle() {
    root().goToFrame(2);
    run(500);
}

void Game::toLevelList() {
    root().goToFrame(3);
    run(1000);
}

void Game::toLevel(int level) {
    // Levels 1 to 10 sit on frames 10 to 19, and level 0 comes after them on frame 20.
    root().goToFrame(level == 0 ? 20 : level + 9);
    run(kEntryMs);
}

void Game::toView(const std::string& label) {
    if (game::Scene* s = scene()) s->gotoAndStop(label);
    run(app_->tickMs());
}

}  // namespace bench
