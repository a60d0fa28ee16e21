#pragma once
#include <cstdint>

#include "DisplayObject.h"

namespace rt {

// A filled rectangle; as a drawing it takes no taps itself: its clip does.
class FilledRect : public DisplayObject {
public:
    FilledRect(App& app, double w, double h, uint32_t argb)
        : DisplayObject(app), rectWidth(this, w), rectHeight(this, h), color(this, argb) {}

    std::string className() const override { return "Shape"; }
    const char* kind() const override { return "rect"; }
    Rect contentBounds() const override { return {0, 0, rectWidth, rectHeight}; }

    Shown<double> rectWidth;
    Shown<double> rectHeight;
    Shown<uint32_t> color;  // 0xAARRGGBB
};

}  // namespace rt
