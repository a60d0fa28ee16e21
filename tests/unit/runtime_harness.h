#pragma once
// Shared set-up for the runtime's own tests: a headless app on fixture content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace rttest {

inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(FIXTURES_DIR) / "runtime" / name;
}

// A headless app; members in the order the app needs them to outlive it.
struct TestApp {
    explicit TestApp(const std::string& entry = "app.json", std::filesystem::path dataDir = {})
        : platform(std::move(dataDir)),
          content(std::make_shared<const rt::Content>(rt::ContentLoader::load(fixture(entry)))) {}

    rt::App& start() {
        app = std::make_unique<rt::App>(platform, content, registry);
        app->start();
        return *app;
    }

    // A fresh clip of a symbol, stopped and placed on the root.
    rt::MovieClip* place(const std::string& symbol, const std::string& name = "") {
        auto clip = app->createSymbol(symbol);
        clip->name = name.empty() ? symbol : name;
        clip->stop();
        app->root()->addChild(clip);
        return clip.get();
    }

    rt::headless::HeadlessPlatform platform;
    std::shared_ptr<const rt::Content> content;
    rt::ClassRegistry registry;
    std::unique_ptr<rt::App> app;
};

// A scratch folder removed at the end of the test.
struct TempDir {
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("rt-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    void write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories((path / rel).parent_path());
        std::ofstream(path / rel, std::ios::binary) << text;
    }

    std::filesystem::path path;
};

}  // namespace rttest
