#pragma once
#include "Container.h"

namespace rt {

// The top of the display tree; its size is the screen's, in pixels.
class Stage : public Container {
public:
    explicit Stage(App& app) : Container(app) { name = "stage"; }
    std::string className() const override { return "Stage"; }
    const char* kind() const override { return "stage"; }

    int stageWidth = 1136;
    int stageHeight = 640;
    Shown<uint32_t> color{this, 0xFF000000};

    Hit hitTest(Point global) override {
        Hit h = Container::hitTest(global);
        if (h.kind == Hit::Object) return h;
        return {Hit::Object, this};
    }
};

}  // namespace rt
