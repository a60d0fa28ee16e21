// Level 5's clues read as a player reads them off the screen, each checked
// against the answer its puzzle wants; and the drawer top, whose tap handler
// replaces its own view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "core/Scene.h"
#include "levels/Levels.h"
#include "levels/level5/g5_mcstonebtns.h"
#include "levels/level5/g5_r1desktop.h"
#include "levels/level5/g5_r1quan.h"
#include "levels/level5/g5_r2dd.h"
#include "levels/level5/g5_r2roundarrs.h"
#include "levels/level5/g5_r3bei.h"
#include "levels/level5/g5_r3w.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

using nlohmann::json;
using namespace game::level5;

const json& symbols() {
    // Parsed on the first call and kept for the whole run. The references and pointers the helpers
    // hand out into it therefore stay valid.
    static const json s = [] {
        std::ifstream in(ASSETS_DIR "/symbols/scene5.json");
        return json::parse(in)["symbols"];
    }();
    return s;
}

const json& symbol(const std::string& name) {
    const json& s = symbols();
    EXPECT_TRUE(s.contains(name)) << name;
    // A static empty object, so that even the answer for an unknown name is a reference that stays
    // valid after the return.
    static const json none = json::object();
    return s.contains(name) ? s.at(name) : none;
}

double num(const json& p, const char* field, double def = 0) { return p.contains(field) ? p[field].get<double>() : def; }

bool onFrame(const json& p, int frame) {
    // A placement with no frames field is on every frame, a single number means that frame alone,
    // and a pair is a range with both ends included: [2, 5] covers 2, 3, 4 and 5.
    if (!p.contains("frames")) return true;
    const json& f = p["frames"];
    if (f.is_number()) return f.get<int>() == frame;
    return f[0].get<int>() <= frame && frame <= f[1].get<int>();
}

// What a symbol shows on one of its frames.
std::vector<json> shown(const std::string& sym, int frame) {
    std::vector<json> out;
    for (const json& p : symbol(sym)["children"])
        if (onFrame(p, frame)) out.push_back(p);
    return out;
}

std::vector<json> onLabel(const std::string& label) {
    // Labels map to frame numbers, so a clue can be asked for by the name of its room view.
    return shown("gameScene5", symbol("gameScene5")["labels"][label].get<int>());
}

std::string artName(const json& p) {
    if (!p.contains("art")) return "";
    std::string a = p["art"];
    // Cuts off the folders. Without a slash, rfind gives npos and adding 1 wraps to 0, so the
    // whole name is kept.
    return a.substr(a.rfind('/') + 1);
}

// The number drawn by an art file named "num_<n>.svg", else -1.
int drawnNumber(const json& p) {
    std::string a = artName(p);
    if (a.rfind("num_", 0) != 0) return -1;
    // stoi stops at the first character that is no digit, so num_12.svg gives 12 without cutting
    // off the ending.
    return std::stoi(a.substr(4));
}

// Brings an angle into the range from 0 up to 360. The inner fmod keeps the sign, so 360 is added
// and the remainder taken again: -450 becomes -90, then 270.
double norm360(double deg) { return std::fmod(std::fmod(deg, 360) + 360, 360); }

// A turned part's rotation on each frame, from its keyframes.
double rotationAt(const json& p, int frame) {
    double r = num(p, "rotation");
    if (!p.contains("keys")) return r;
    // The last key at or before the frame that names a rotation wins, which relies on the keys
    // being listed by rising frame. Keys without a rotation leave it unchanged, and nothing is
    // interpolated between two keys.
    for (const json& k : p["keys"])
        if (k["frame"].get<int>() <= frame && k.contains("rotation")) r = k["rotation"].get<double>();
    return r;
}

// The placement of a symbol among a list.
const json* placed(const std::vector<json>& list, const std::string& sym) {
    // Returns the first match as a pointer into the list. Callers therefore keep the list in a
    // variable of their own and never pass the result of shown() directly.
    for (const json& p : list)
        if (p.value("symbol", "") == sym) return &p;
    return nullptr;
}

// ---- the desk: dial values around each face, the sum on the tablet ----

TEST(Level5Clues, EachDialShowsTheValueItCountsUnderItsPointer) {
    for (int d = 1; d <= 4; ++d) {
        SCOPED_TRACE("dial b" + std::to_string(d));
        std::string sym = "l5_dial_b" + std::to_string(d);
        // The marks around the face, by the direction they stand in (0 at the top, clockwise).
        std::map<int, int> marks;
        for (const json& p : symbol(sym)["children"]) {
            std::string a = artName(p);
            // Other art on the dial, such as its background, is passed over. Only dots and drawn
            // numbers are marks.
            if (a != "dot.svg" && drawnNumber(p) < 0) continue;
            double cx = num(p, "x") + num(p, "width") / 2, cy = num(p, "y") + num(p, "height") / 2;
            // With y growing downwards, atan2(cx, -cy) is 0 at the top and grows clockwise. A mark
            // straight to the right gives 90 degrees, which is direction 2. Angles close to 360
            // round to 8, and the remainder brings them back to 0.
            int at = int(std::lround(norm360(std::atan2(cx, -cy) * 180 / M_PI) / 45)) % 8;
            marks[at] = a == "dot.svg" ? 0 : drawnNumber(p);
        }
        // Two marks in the same direction would share an entry, so a count of eight proves that
        // each direction has its own.
        ASSERT_EQ(marks.size(), 8u);
        std::vector<json> parts = shown(sym, 1);
        const json* pointer = placed(parts, "l5_dial_pointer");
        ASSERT_NE(pointer, nullptr);
        for (int pos = 1; pos <= 8; ++pos) {
            // The pointer's rotation on a frame is turned into the same eight directions as the
            // marks. The frame number is the dial's position, counted from 1.
            int at = int(std::lround(norm360(rotationAt(*pointer, pos)) / 45)) % 8;
            EXPECT_EQ(marks[at], g5_r1desktop::kValues[d - 1][pos - 1]) << "position " << pos;
        }
    }
}

TEST(Level5Clues, TheTabletsNumberIsTheSumOfExactlyOneSetting) {
    // Stays -1 if the tablet shows no drawn number, and the comparison with the target then fails.
    int clue = -1;
    for (const json& p : onLabel("r1cc"))
        if (drawnNumber(p) >= 0) clue = drawnNumber(p);
    EXPECT_EQ(clue, g5_r1desktop::kTarget);
    int settings = 0;
    const auto& v = g5_r1desktop::kValues;
    for (int a : v[0])
        for (int b : v[1])
            for (int c : v[2])
                for (int d : v[3]) settings += a + b + c + d == clue;
    EXPECT_EQ(settings, 1);
}

// ---- the rings: the sun in room 3 holds the lock as it must stand ----

TEST(Level5Clues, TheSunShowsEachRingAtTheFrameTheLockWants) {
    std::vector<json> clue = onLabel("r3sun");
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE("ring q" + std::to_string(r));
        std::string face = "l5_ringface_q" + std::to_string(r);
        const json* drawn = placed(clue, face);
        ASSERT_NE(drawn, nullptr);
        std::vector<json> ring = shown("l5_ring_q" + std::to_string(r), 1);
        // The same face symbol is used in the clue and inside the lock's ring, so their rotations
        // can be compared directly.
        const json* turning = placed(ring, face);
        ASSERT_NE(turning, nullptr);
        std::vector<int> frames;
        // Collects every frame that looks like the clue, not just the first. Comparing with a list
        // of one frame proves both that the wanted frame matches and that no other would pass for
        // it.
        for (int f = 1; f <= g5_r1quan::kFrames[size_t(r - 1)]; ++f)
            if (std::abs(norm360(rotationAt(*turning, f) - rotationAt(*drawn, 0))) < 0.5) frames.push_back(f);
        EXPECT_EQ(frames, std::vector<int>{g5_r1quan::kTarget[size_t(r - 1)]});
    }
}

// ---- the turning handle: its four positions, each with its presses ----

TEST(Level5Clues, TheBoxUnderTheLidShowsTheHandlesStepsAndTheirPresses) {
    std::vector<json> clue = shown("g5_r2top", 2);
    std::vector<std::pair<double, double>> grips;  // x, rotation
    std::vector<std::pair<double, int>> presses;   // x, count
    for (const json& p : clue) {
        if (p.value("symbol", "") == "l5_grip") grips.push_back({num(p, "x"), rotationAt(p, 2)});
        std::string a = artName(p);
        // The count is read from the name: marks_3.svg gives 3. Art is placed by its left edge, so
        // half the width is added to get the middle for matching it to a handle.
        if (a.rfind("marks_", 0) == 0) presses.push_back({num(p, "x") + num(p, "width") / 2, std::stoi(a.substr(6))});
    }
    ASSERT_EQ(grips.size(), size_t(g5_r2roundarrs::kSteps));
    ASSERT_EQ(presses.size(), grips.size());
    // Sorting by x puts the drawings in reading order, which the check on the steps below depends
    // on.
    std::sort(grips.begin(), grips.end());
    std::vector<json> parts = shown("g5_r2roundarrs", 1);
    const json* handle = placed(parts, "l5_grip");
    ASSERT_NE(handle, nullptr);
    std::set<int> steps;
    for (size_t k = 0; k < grips.size(); ++k) {
        SCOPED_TRACE("drawing " + std::to_string(k + 1));
        // Steps count from 1, so 0 stands for a drawing that matches none of the handle's
        // positions.
        int step = 0;
        for (int f = 1; f <= g5_r2roundarrs::kSteps; ++f)
            if (std::abs(norm360(rotationAt(*handle, f) - grips[k].second)) < 0.5) step = f;
        ASSERT_NE(step, 0);
        steps.insert(step);
        // the marks under the drawing
        auto under = std::min_element(presses.begin(), presses.end(), [&](auto& a, auto& b) {
            return std::abs(a.first - grips[k].first) < std::abs(b.first - grips[k].first);
        });
        // The counts are stored from index 0, so step 1 reads the first entry.
        EXPECT_EQ(under->second, g5_r2roundarrs::kCounts[size_t(step - 1)]);
        // read left to right, the drawings follow the handle's own steps
        EXPECT_EQ(step, int(k) + 1);
    }
    EXPECT_EQ(steps.size(), size_t(g5_r2roundarrs::kSteps));
}

// ---- the stone buttons: the sun in room 4 lists their signs in order ----

TEST(Level5Clues, TheSignsOnTheSunSpellTheStoneButtonsOrder) {
    std::vector<std::pair<double, std::string>> signs;
    for (const json& p : onLabel("r4sun"))
        if (artName(p).rfind("stone_", 0) == 0) signs.push_back({num(p, "x"), artName(p)});
    // Pairs compare by x first, so this gives the signs from left to right.
    std::sort(signs.begin(), signs.end());
    // Which button bears which sign, as placed on the panel.
    std::map<std::string, char> digitOfSign;
    for (const json& b : shown("g5_r2dd", 1)) {
        // Keeps only the placements named with a leading b that are built from a symbol, since the
        // sign has to be looked for among that symbol's children.
        if (b.value("name", "").rfind("b", 0) != 0 || !b.contains("symbol")) continue;
        const json& button = symbol(b["symbol"]);
        for (const json& p : button["children"])
            if (artName(p).rfind("stone_", 0) == 0)
                digitOfSign[artName(p)] = g5_mcstonebtns::digitOf(button.value("class", ""));
    }
    // A sign borne by two buttons would take only one entry, so this count shows that the buttons
    // can be told apart by sign.
    ASSERT_EQ(digitOfSign.size(), size_t(g5_r2dd::kButtons));
    // The entry starts with the letter a because the stored answer does, and one digit per sign
    // follows.
    std::string entry = "a";
    // A sign found on no button becomes a question mark, so the failed comparison shows at which
    // place it stood.
    for (auto& [x, s] : signs) entry += digitOfSign.count(s) ? digitOfSign[s] : '?';
    EXPECT_EQ(entry, g5_r2dd::kAnswer);
}

// ---- the tile wall: the painting shows it six by three, lit where it opens ----

// Each placement's column and row among a set laid out in a grid.
std::vector<std::pair<int, int>> grid(const std::vector<std::pair<double, double>>& at) {
    // Coordinates are rounded to whole units, so cells a fraction apart still fall into one column
    // or row. The sets are sorted and free of doubles, which makes the distance from the start the
    // index.
    std::set<double> xs, ys;
    for (auto [x, y] : at) xs.insert(std::round(x)), ys.insert(std::round(y));
    std::vector<std::pair<int, int>> out;
    // The result keeps the order of the input, so index k still means the same cell for the
    // caller. Each pair is column first, then row.
    for (auto [x, y] : at)
        out.push_back({int(std::distance(xs.begin(), xs.find(std::round(x)))),
                       int(std::distance(ys.begin(), ys.find(std::round(y))))});
    return out;
}

TEST(Level5Clues, ThePaintingLightsExactlyTheTilesTheWallWants) {
    std::vector<std::pair<double, double>> cells;
    std::vector<bool> lit;
    for (const json& p : symbol("l5_clue_tiles")["children"]) {
        cells.push_back({num(p, "x"), num(p, "y")});
        lit.push_back(artName(p) == "cell_lit.svg");
    }
    std::map<std::pair<int, int>, bool> painted;
    auto at = grid(cells);
    // Pairs each cell's place with its light through the shared index, so both lists must be
    // filled in the same pass over the children.
    for (size_t k = 0; k < at.size(); ++k) painted[at[k]] = lit[k];

    std::vector<std::pair<double, double>> tiles(g5_r3w::kTiles);
    for (const json& p : shown("g5_r3w", 1)) {
        std::string n = p.value("name", "");
        // Tiles are numbered from 1 in their names and from 0 in the list, so b7 goes to index 6.
        // The list then follows the tile numbers whatever order the placements come in.
        if (n.size() > 1 && n[0] == 'b') tiles[size_t(std::stoi(n.substr(1)) - 1)] = {num(p, "x"), num(p, "y")};
    }
    auto where = grid(tiles);
    // The painting is keyed by place, so cells lying on top of each other would lower this count.
    ASSERT_EQ(painted.size(), tiles.size());
    for (int k = 1; k <= g5_r3w::kTiles; ++k)
        EXPECT_EQ(painted[where[size_t(k - 1)]], g5_r3w::kPattern[size_t(k - 1)] == 2) << "tile b" << k;
}

// ---- the leaf tiles: the stele's crown shows every tile turned ----

TEST(Level5Clues, TheSteleCrownShowsAllFiveTilesTurned) {
    auto turned = [](const std::string& tile) {
        // Returns during the first pass, so it gives the art of the first placement on frame 2,
        // the turned face. A tile showing nothing there gives an empty name.
        for (const json& p : shown(tile, 2)) return artName(p);
        return std::string();
    };
    int crown = 0;
    // Each match adds 1, so the total is the number of turned leaves drawn on the crown.
    for (const json& p : shown("g5_r3bei", 1)) crown += artName(p) == turned("l5_leaftile");
    EXPECT_EQ(crown, g5_r3bei::kTiles);
    // The first tile is a symbol of its own. Its turned face has to be the same art, or the count
    // on the crown would not speak for it.
    EXPECT_EQ(turned("l5_leaftile_first"), turned("l5_leaftile"));
}

// ---- the drawer top: its way back replaces the view that handles the tap ----

class Level5App {
public:
    Level5App() {
        // The classes are registered before the app is built on the registry, so they are known by
        // the time start() runs.
        game::registerGame(registry, catalog);
        // The content is loaded once and shared by the apps built after it, which spares each test
        // the parsing.
        static const auto content = std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json"));
        app = std::make_unique<rt::App>(platform, content, registry);
        app->start();
        root()->goToFrame(14);
        ticks(1);
    }
    game::MainGame* root() { return game::MainGame::of(app->stage()); }
    game::Scene* scene() { return root()->childAs<game::Scene>("mg5"); }
    game::ItemsBar* bar() { return root()->childAs<game::ItemsBar>("itemsbar"); }
    // Looked up afresh on each call, so after a view is replaced this finds the new one and never
    // a stale pointer.
    rt::Container* view(const std::string& n) { return scene()->childAs<rt::Container>(n); }
    void tap(const std::string& v, const std::string& n) {
        // An empty view name means the scene itself, where the ways between rooms are tapped.
        rt::Container* c = v.empty() ? scene() : view(v);
        ASSERT_NE(c, nullptr) << v;
        rt::DisplayObject* d = c->find(n, true);
        ASSERT_NE(d, nullptr) << n;
        app->tap(d);
        // Waits out the fade and two ticks more, so the next tap meets a scene that takes taps
        // again.
        ticks(game::Scene::kFadeTicks + 2);
    }
    // The extra half millisecond keeps rounding in the sum from falling just short of the last
    // tick.
    void ticks(int n) { app->advanceTo(app->now() + n * app->tickMs() + 0.5); }

    rt::headless::HeadlessPlatform platform;
    game::LevelCatalog catalog;
    rt::ClassRegistry registry;
    // Declared last so that it is destroyed first, while the platform and the registry it was
    // built with still exist.
    std::unique_ptr<rt::App> app;
};

TEST(Level5, DrawerTopsWayBackFreesItsViewOnceTheTapIsOverAndBuildsTheDesk) {
    Level5App g;
    g.bar()->item("g5_crowbar")->puton = true;  // the pry bar went in on an earlier visit
    g.tap("", "t_r1deskdown");
    g.tap("g5_r1deskdown", "t_r1ddtop");
    ASSERT_EQ(g.scene()->currentLabel(), "r1ddtop");
    auto* top = dynamic_cast<game::View*>(g.view("g5_r3ddtop"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->state(), "ready");
    std::weak_ptr<rt::DisplayObject> gone = top->self();

    // Taps the app directly and not through the helper above, which would run ticks afterwards.
    // The checks below thus see the state right after the tap.
    g.app->tap(top->find("area2", true));

    // The handler runs inside the view it replaces. By the time the tap returns, nothing may hold
    // that view any more.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(g.scene()->currentLabel(), "r1deskdown");
    auto* desk = dynamic_cast<game::View*>(g.view("g5_r1deskdown"));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->state(), "pulled");
    // The label is back at the desk while curRoom still names the drawer top and the stack ends
    // with the desk. Code that needs the view on the screen has to go by the label here.
    EXPECT_EQ(g.scene()->curRoom, "r1ddtop");
    EXPECT_EQ(g.scene()->roomStack, (std::vector<std::string>{"r1", "r1deskdown"}));
    EXPECT_TRUE(g.scene()->mouseChildren);  // no fade blocks the next tap
    // A further 30 ticks must not move the scene on, so the way back leaves no delayed change
    // behind.
    g.ticks(30);
    EXPECT_EQ(g.scene()->currentLabel(), "r1deskdown");
}

}  // namespace
