#pragma once
#include <string>

#include "../App.h"

namespace rt::sdl {

// Renders the app's stage with the real renderer, on a software renderer
// over a surface of the stage's size, into a PNG file. Needs no window and
// no display; false with a message when it could not.
bool savePng(rt::App& app, const std::string& file, std::string& error);

}  // namespace rt::sdl
