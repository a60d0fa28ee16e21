#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameProbe.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace playtest {

// One launched app: its platform, classes, app and probe. Closing it (the
// destructor) ends the app before the platform it runs on.
class Session {
public:
    static constexpr const char* kProgressStore = "mylocalsave";

    struct Setup {
        std::shared_ptr<const rt::Content> content;
        std::filesystem::path dataDir;
        int width = 1136;
        int height = 640;
        uint64_t seed = 1;
        bool verbose = false;
    };

    // Failure when the content names a class the game lacks.
    explicit Session(const Setup& setup);
    ~Session();

    rt::App& app() { return *app_; }
    GameProbe& probe() { return *probe_; }
    rt::headless::HeadlessPlatform& platform() { return *platform_; }
    rt::LocalStore& progress() { return app_->store(kProgressStore); }
    void resize(int w, int h);
    // Effects played since the last call.
    std::vector<std::string> takeSounds();

private:
    std::unique_ptr<rt::headless::HeadlessPlatform> platform_;
    rt::ClassRegistry registry_;
    std::unique_ptr<GameHooks> hooks_;
    std::unique_ptr<rt::App> app_;
    std::unique_ptr<GameProbe> probe_;
    size_t soundsRead_ = 0;
};

}  // namespace playtest
