#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "../Platform.h"
#include "RecordingSound.h"

namespace rt::headless {

// Bitmaps without pixels: only what was done to them is counted.
class RecordingBitmaps : public BitmapBackend {
public:
    void draw(BitmapData& dst, DisplayObject&) override {
        ++dst.drawCount;
        dst.changed();
    }
    void fillRect(BitmapData& dst, const Rect& r, uint32_t) override {
        if (r.x <= 0 && r.y <= 0 && r.width >= dst.width && r.height >= dst.height) ++dst.clearCount;
        dst.changed();
    }
    void copyMasked(BitmapData& dst, const std::string&, double, double, Point, const BitmapData&, Point) override {
        ++dst.copyCount;
        dst.changed();
    }
};

// No window and no device: a store in a fresh temporary folder, sounds and
// links recorded, device facts set by the caller.
class HeadlessPlatform : public Platform {
public:
    // An empty folder means a new temporary one, removed with the platform.
    explicit HeadlessPlatform(std::filesystem::path dataDir = {});
    ~HeadlessPlatform() override;

    SoundBackend& sound() override { return sound_; }
    BitmapBackend& bitmaps() override { return bitmaps_; }
    std::filesystem::path dataDir() override { return dataDir_; }
    DeviceFacts facts() override { return facts_; }
    bool openUrl(const std::string& url) override {
        urls_.push_back(url);
        return true;
    }
    void trace(const std::string& line) override;

    RecordingSound& recording() { return sound_; }
    DeviceFacts& deviceFacts() { return facts_; }
    const std::vector<std::string>& urls() const { return urls_; }
    bool echoTrace = false;

private:
    RecordingSound sound_;
    RecordingBitmaps bitmaps_;
    std::filesystem::path dataDir_;
    bool ownsDir_ = false;
    DeviceFacts facts_;
    std::vector<std::string> urls_;
};

}  // namespace rt::headless
