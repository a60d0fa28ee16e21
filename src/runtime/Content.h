#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DisplayObject.h"
#include "TextField.h"

namespace rt {

// Display properties a placement or a keyframe may set; unset ones keep
// what the object had.
struct Props {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;

    void overlay(const Props& o);
    void applyTo(DisplayObject& d) const;
    static Props lerp(const Props& a, const Props& b, double t);
};

struct Keyframe {
    int frame = 1;
    Props props;        // effective values at this keyframe (earlier keys folded in)
    bool tween = true;  // interpolate towards the next keyframe
};

enum class PlacementKind { Clip, Art, Text, Rect, Empty };

// One object placed on a span of a symbol's frames.
struct Placement {
    int id = 0;  // index in the symbol's list: its depth and its identity
    PlacementKind kind = PlacementKind::Empty;
    std::string name;
    std::string symbol;  // Clip
    std::string art;     // Art: path below the content folder
    double width = 0, height = 0;
    // Text
    std::string text;
    double fontSize = 24;
    uint32_t color = 0xFF000000;  // 0xAARRGGBB (text uses RGB)
    Align align = Align::Left;
    bool bold = false;
    // Placement
    int from = 1, to = 1;
    Props base;
    std::vector<Keyframe> keys;
    std::optional<bool> mouseEnabled, mouseChildren;
    bool doubleTap = false;
    BlendMode blend = BlendMode::Normal;
    std::optional<Rect> clip;
    std::optional<Pose3D> pose;

    bool spans(int frame) const { return frame >= from && frame <= to; }
    bool animated() const { return !keys.empty(); }
    // Properties at a frame of the span: the base, then the keyframes.
    Props propsAt(int frame) const;
};

struct Symbol {
    std::string name;
    std::string cls;   // class bound through the registry ("" for a plain clip)
    std::string base;  // class used when `cls` has no factory of its own
    std::string file;  // where it was defined, for messages
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<int> stops;  // frames on which a playing timeline stops by itself
    std::vector<Placement> children;

    int frameOf(const std::string& label) const;
    std::string labelAt(int frame) const;  // latest label at or before it
};

struct SoundInfo {
    std::string file;
    double lengthMs = 0;
    bool music = false;
};

struct Content {
    std::filesystem::path dir;  // the content folder; art paths are below it
    std::string entryFile;
    double width = 1136, height = 768;
    double fps = 30;
    uint32_t stageColor = 0xFF000000;
    std::string root;
    std::map<std::string, Symbol> symbols;
    std::map<std::string, SoundInfo> sounds;
    nlohmann::json settings = nlohmann::json::object();
    std::uintmax_t totalBytes = 0;  // size of every file loaded, for load progress

    const Symbol* symbol(const std::string& n) const;
    std::string setting(const std::string& key) const;
};

}  // namespace rt
