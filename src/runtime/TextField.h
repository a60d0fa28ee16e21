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

    Shown<std::string> text{this, ""};
    Shown<double> fontSize{this, 24};
    Shown<uint32_t> color{this, 0x000000};  // 0xRRGGBB
    Shown<Align> align{this, Align::Left};
    Shown<bool> bold{this, false};
    Shown<double> boxWidth{this, 100};
    Shown<double> boxHeight{this, 30};
};

}  // namespace rt
