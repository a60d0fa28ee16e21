#pragma once
#include <filesystem>
#include <string>

#include "runtime/App.h"

namespace playtest {

// Renders the stage offscreen into a PNG; false with `error` set when it
// could not, or when this build has no renderer.
bool saveShot(rt::App& app, const std::filesystem::path& file, std::string& error);

}  // namespace playtest
