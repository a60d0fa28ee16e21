#pragma once
#include <memory>
#include <string>

#include "BitmapData.h"
#include "DisplayObject.h"

namespace rt {

// A picture from art (an SVG or PNG file of the content) or of a bitmap.
// A drawing: it takes no taps itself; the clip holding it does.
class Picture : public DisplayObject {
public:
    Picture(App& app, std::string artPath, double w, double h)
        : DisplayObject(app), art(this, std::move(artPath)), artWidth(this, w), artHeight(this, h) {}
    // The bitmap tells the app when it is drawn into.
    Picture(App& app, std::shared_ptr<BitmapData> bmp);

    std::string className() const override { return bitmap ? "Bitmap" : "Picture"; }
    const char* kind() const override { return "picture"; }
    Rect contentBounds() const override { return {0, 0, artWidth, artHeight}; }

    Shown<std::string> art{this, ""};          // path below the content folder
    const std::shared_ptr<BitmapData> bitmap;  // or this
    Shown<double> artWidth;
    Shown<double> artHeight;
    Shown<bool> smoothing{this, true};
};

}  // namespace rt
