#pragma once
// A level's clues as they are drawn: the placements and the pictures they
// show, from the loaded content, and the table the level's art script keeps
// beside the art (assets/art/levelN/clues.json) of what each drawing shows.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level_harness.h"

inline const nlohmann::json& cluesOf(int level) {
    static std::map<int, nlohmann::json> tables;
    auto it = tables.find(level);
    if (it == tables.end()) {
        std::ifstream in(ASSETS_DIR "/art/level" + std::to_string(level) + "/clues.json");
        if (!in) throw std::runtime_error("no clues table for level " + std::to_string(level));
        it = tables.emplace(level, nlohmann::json::parse(in)).first;
    }
    return it->second;
}

inline const rt::Symbol& symbolNamed(const std::string& name) {
    const rt::Symbol* s = gameContent()->symbol(name);
    if (!s) throw std::runtime_error("no symbol " + name);
    return *s;
}

inline const rt::Placement& placementIn(const std::string& symbol, const std::string& name) {
    for (const rt::Placement& p : symbolNamed(symbol).children)
        if (p.name == name) return p;
    throw std::runtime_error("no placement " + name + " in " + symbol);
}

// "art/level1/wb_btn1.svg" is the picture "wb_btn1".
inline std::string pictureName(const std::string& art) {
    size_t from = art.rfind('/') + 1;
    return art.substr(from, art.rfind('.') - from);
}

// The pictures a symbol shows on a frame, its own and those of the clips it
// places there (on their first frame), bottom first.
inline std::vector<std::string> picturesOn(const std::string& symbol, int frame) {
    std::vector<std::string> out;
    for (const rt::Placement& p : symbolNamed(symbol).children) {
        if (!p.spans(frame)) continue;
        if (p.kind == rt::PlacementKind::Art) out.push_back(pictureName(p.art));
        if (p.kind == rt::PlacementKind::Clip)
            for (const std::string& inner : picturesOn(p.symbol, 1)) out.push_back(inner);
    }
    return out;
}

inline bool shows(const std::vector<std::string>& pictures, const std::string& picture) {
    for (const std::string& p : pictures)
        if (p == picture) return true;
    return false;
}

// The middle of an object, in the coordinates of `space` (the stage when null).
inline rt::Point middleOf(const rt::DisplayObject& o, const rt::DisplayObject* space = nullptr) {
    rt::Rect b = o.bounds(space);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

inline bool inside(const rt::Rect& r, double x, double y) {
    return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

// How much of `part` lies inside `whole`, 0 to 1.
inline double shareInside(const rt::Rect& part, const rt::Rect& whole) {
    double w = std::min(part.x + part.width, whole.x + whole.width) - std::max(part.x, whole.x);
    double h = std::min(part.y + part.height, whole.y + whole.height) - std::max(part.y, whole.y);
    return w > 0 && h > 0 ? w * h / (part.width * part.height) : 0;
}

// The label on which a level's scene places the view (or the trigger) of that name.
inline std::string labelOf(const std::string& scene, const std::string& name) {
    return symbolNamed(scene).labelAt(placementIn(scene, name).from);
}

// The text an object shows: its own, or that of its first text child.
inline std::string textOf(const rt::DisplayObject* o) {
    if (auto* t = dynamic_cast<const rt::TextField*>(o)) return t->text;
    if (auto* c = dynamic_cast<const rt::Container*>(o))
        for (const auto& ch : c->children())
            if (auto* t = dynamic_cast<const rt::TextField*>(ch.get())) return t->text;
    return "";
}

// A rotation in degrees as 0 up to 360.
inline long degrees360(double rotation) { return ((std::lround(rotation) % 360) + 360) % 360; }

// The one item a hot spot takes: each item of the table held in turn and
// the spot tapped; empty when the view uses none.
inline std::string itemTakenAt(LevelHarness& g, const nlohmann::json& items, const std::string& spot) {
    for (auto& [item, drawn] : items.items()) {
        g.hold(item);
        g.press(spot);
        if (g.bar()->item(item)->puton) return item;
        g.release();
    }
    return "";
}

// Each socket of a clue table (`sockets`: "view/hot spot" to the shape its
// outline shows) takes exactly the item drawn in that shape (`items`), and no
// other item has it. `enter` shows the view in a fresh game, ready for the spot.
template <class Enter>
void expectEachSocketTakesItsShape(const nlohmann::json& table, Enter enter) {
    const nlohmann::json& parts = table["items"];
    for (auto& [where, shape] : table["sockets"].items()) {
        SCOPED_TRACE(where);
        std::string view = where.substr(0, where.find('/')), spot = where.substr(where.find('/') + 1);
        auto g = enter(view, spot);
        std::string taken = itemTakenAt(*g, parts, spot);
        ASSERT_FALSE(taken.empty());
        EXPECT_EQ(parts[taken], shape) << taken;
        int alike = 0;
        for (auto& [item, drawnAs] : parts.items()) alike += drawnAs == shape;
        EXPECT_EQ(alike, 1) << shape.dump();
    }
}
