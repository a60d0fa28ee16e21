#pragma once
#include <cstdint>

#include "DisplayObject.h"

namespace rt {

enum class Align { Left, Center, Right };

// A box of text. Static by default: it takes no taps unless asked to.
class TextField : public DisplayObject {
public:
    explicit TextField(App& app) : DisplayObject(app) { mouseEnabled = false; }

    std::string className() const override { return "TextField"; }
    const char* kind() const override { return "text"; }
    Rect contentBounds() const override { return {0, 0, boxWidth, boxHeight}; }

    std::string text;
    double fontSize = 24;
    uint32_t color = 0x000000;  // 0xRRGGBB
    Align align = Align::Left;
    bool bold = false;
    double boxWidth = 100;
    double boxHeight = 30;
};

}  // namespace rt
