#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BitmapData.h"
#include "Content.h"
#include "Geometry.h"

namespace rt {

class DisplayObject;

// Plays sound files; one implementation plays them, another records them.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Starts a sound at a position; returns a channel id, 0 when it could not play.
    virtual int play(const std::string& cls, const SoundInfo& info, double fromMs, double nowMs) = 0;
    virtual void stop(int channel) = 0;
    virtual double position(int channel, double nowMs) = 0;
    // Channels that reached their end since the last call, and when the next
    // end is due (infinity when unknown): the clock interleaves them.
    virtual std::vector<int> finished(double nowMs) = 0;
    virtual double nextEnd() const = 0;
};

// Pixel work on bitmaps.
class BitmapBackend {
public:
    virtual ~BitmapBackend() = default;
    // Draws the object and what it holds into the bitmap, in the object's own
    // coordinates, over what the bitmap holds.
    virtual void draw(BitmapData& dst, DisplayObject& src) = 0;
    virtual void fillRect(BitmapData& dst, const Rect& r, uint32_t argb) = 0;
    // Copies an art picture at its own size to `at`, its alpha multiplied by
    // the alpha of `mask` read from `maskOrigin` on.
    virtual void copyMasked(BitmapData& dst, const std::string& art, double artW, double artH, Point at,
                            const BitmapData& mask, Point maskOrigin) = 0;
};

struct DeviceFacts {
    int stageWidth = 1136;
    int stageHeight = 640;
    int fullScreenWidth = 1136;
    std::string language = "en";
};

// What a backend gives the runtime besides the clock and input, which it
// drives itself.
class Platform {
public:
    virtual ~Platform() = default;
    virtual SoundBackend& sound() = 0;
    virtual BitmapBackend& bitmaps() = 0;
    virtual std::filesystem::path dataDir() = 0;
    virtual DeviceFacts facts() = 0;
    // Opens a web address in the system browser; false when it could not.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void trace(const std::string& line) = 0;
    // A steady wall clock in ms, stalls and time in the background included;
    // none when the backend has no real time (the app's own clock serves).
    virtual std::optional<double> wallMs() { return std::nullopt; }
};

}  // namespace rt
