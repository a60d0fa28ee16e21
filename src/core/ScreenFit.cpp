/*
 * Picks one of two design sizes from the stage's aspect, then scales and centres it.
 */
#include "ScreenFit.h"

#include <algorithm>

namespace game {

int ScreenFit::modeOf(double aspect) {
    if (aspect < 1.4) return 43;
    if (aspect > 1.6) return 169;
    return 32;
}

ScreenFit ScreenFit::compute(double stageWidth, double stageHeight, bool fill) {
    ScreenFit f;
    bool ipa = modeOf(stageWidth / stageHeight) == 43;
    f.mode = ipa ? "IPA" : "IPO";
    f.designWidth = ipa ? 1024 : 1136;
    f.designHeight = ipa ? 768 : 640;
    double sx = stageWidth / f.designWidth;
    double sy = stageHeight / f.designHeight;
    f.scale = fill ? std::max(sx, sy) : std::min(sx, sy);
    // Fitting a 1200 by 640 stage gives scale 1 and x 32; when filling, a cropped axis gets a
    // negative offset.
    f.x = (stageWidth - f.designWidth * f.scale) / 2;
    f.y = (stageHeight - f.designHeight * f.scale) / 2;
    f.windowX = ipa && fill ? (1136 - 1024) / 2 : 0;
    return f;
}

}  // namespace game
