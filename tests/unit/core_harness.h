#pragma once
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "levels/Levels.h"
#include "core/MainGame.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

// An app on the core's own small content: a root of class MainGame with the
// named children on their frames and placeholder sounds.
struct CoreHarness {
    rt::headless::HeadlessPlatform platform;
    std::shared_ptr<const rt::Content> content;
    game::LevelCatalog catalog;  // outlives the app built on it
    rt::ClassRegistry registry;
    std::unique_ptr<rt::App> app;

    explicit CoreHarness(int w = 1136, int h = 640, const char* entry = FIXTURES_DIR "/core/game.json") {
        platform.deviceFacts().stageWidth = w;
        platform.deviceFacts().stageHeight = h;
        content = std::make_shared<rt::Content>(rt::ContentLoader::load(entry));
        game::registerGame(registry, catalog);
    }

    std::filesystem::path storeFile() { return platform.dataDir() / "mylocalsave.json"; }
    // The progress store as a previous session left it.
    void preset(const nlohmann::json& saved) { std::ofstream(storeFile()) << saved.dump(); }
    nlohmann::json onDisk() {
        std::ifstream in(storeFile());
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }

    void start() {
        app = std::make_unique<rt::App>(platform, content, registry);
        app->start();
    }
    game::MainGame& root() { return *game::MainGame::of(*app->root()); }
    int frame() { return root().currentFrame(); }
    rt::DisplayObject* child(const std::string& n) { return root().child(n); }
    void enterLevel(int level) { root().goToFrame(level == 0 ? 20 : level + 9); }
    void wait(double ms) { app->advanceTo(app->now() + ms); }
    int sounds(const std::string& cls) {
        int n = 0;
        for (auto& p : platform.recording().plays()) n += p.cls == cls;
        return n;
    }
};
