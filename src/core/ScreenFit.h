#pragma once
#include <string>

namespace game {

// How the root lies on the stage: the layout mode, the design size of that
// mode and the root's scale and position.
struct ScreenFit {
    std::string mode;  // "IPA" (bar along the bottom) or "IPO" (bar along the right)
    double designWidth = 0;
    double designHeight = 0;
    double scale = 1;
    double x = 0;
    double y = 0;
    // Left edge of the design area's visible window: the screens that fill
    // show the middle 1024 pixels of their 1136 in mode "IPA".
    double windowX = 0;

    // 43 below an aspect of 1.4, 169 above 1.6, else 32; only 43 is "IPA".
    static int modeOf(double aspect);
    // fill: cover the stage and crop evenly; else lie inside it with borders.
    static ScreenFit compute(double stageWidth, double stageHeight, bool fill);
};

}  // namespace game
