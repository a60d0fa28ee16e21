/*
 * Claims a randomly named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "TempFolder.h"

#include <random>
#include <stdexcept>
#include <string>

namespace playtest {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() / ("playtest-" + std::to_string(rd()));
        std::error_code ec;
        // False also when the name already exists, so a folder is taken only if this call made it;
        // otherwise another random name is tried.
        if (fs::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder for the progress store");
}

TempFolder::~TempFolder() {
    // Errors are dropped, since a destructor must not throw.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempFolder::empty() {
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace playtest
