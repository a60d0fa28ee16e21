/*
 * Sets up and removes the store folder of a platform without window or device, and echoes trace
 * lines to stderr when asked.
 */
#include "HeadlessPlatform.h"

#include <cstdlib>
#include <iostream>
#include <random>

namespace rt::headless {
namespace fs = std::filesystem;

namespace {
fs::path freshTempDir() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() / ("game-store-" + std::to_string(rd()));
        std::error_code ec;
        // The result is false when the folder already exists, so a name in use leads to another
        // try instead of a shared store.
        if (fs::create_directory(p, ec)) return p;
    }
    throw std::runtime_error("cannot make a temporary folder for the store");
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(fs::path dataDir) {
    if (dataDir.empty()) {
        dataDir_ = freshTempDir();
        ownsDir_ = true;
    } else {
        dataDir_ = std::move(dataDir);
    }
}

HeadlessPlatform::~HeadlessPlatform() {
    std::error_code ec;
    // A folder given by the caller stays. The error code keeps a failed removal from throwing out
    // of the destructor.
    if (ownsDir_) fs::remove_all(dataDir_, ec);
}

void HeadlessPlatform::trace(const std::string& line) {
    if (echoTrace) std::cerr << "[trace] " << line << "\n";
}

}  // namespace rt::headless
