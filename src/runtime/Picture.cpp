/*
 * Links a bitmap to the app showing it, so that changed() can mark that app's screen for
 * redrawing.
 */
#include "Picture.h"

#include "App.h"

namespace rt {

Picture::Picture(App& app, std::shared_ptr<BitmapData> bmp)
    : DisplayObject(app), bitmap(std::move(bmp)), artWidth(this, bitmap->width), artHeight(this, bitmap->height) {
    bitmap->shownBy = &app;
}

void BitmapData::changed() {
    ++version;
    if (shownBy) shownBy->markScreenChanged();
}

}  // namespace rt
