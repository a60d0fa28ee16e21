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
        : DisplayObject(app), art(std::move(artPath)), artWidth(w), artHeight(h) {}
    Picture(App& app, std::shared_ptr<BitmapData> bmp)
        : DisplayObject(app), bitmap(std::move(bmp)), artWidth(bitmap->width), artHeight(bitmap->height) {}

    std::string className() const override { return bitmap ? "Bitmap" : "Picture"; }
    const char* kind() const override { return "picture"; }
    Rect contentBounds() const override { return {0, 0, artWidth, artHeight}; }

    std::string art;                     // path below the content folder
    std::shared_ptr<BitmapData> bitmap;  // or this
    double artWidth;
    double artHeight;
    bool smoothing = true;
};

}  // namespace rt
