// Level 6: each clue read from the content as a player reads it (by its
// marks and their places) against the answer its lock wants, and the paper's
// view in the item viewer, which only the paper in hand folds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "core/Viewmc.h"
#include "levels/Levels.h"
#include "levels/level6/Level6Codes.h"
#include "levels/level6/g6_r2_cube.h"
#include "levels/level6/g6_r3_y2.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {
using nlohmann::json;

// The scene's symbols as authored.
class Scene6 {
public:
    Scene6() {
        std::ifstream in(ASSETS_DIR "/symbols/scene6.json");
        symbols_ = json::parse(in)["symbols"];
    }
    const json& symbol(const std::string& name) const { return symbols_.at(name); }
    const json& placed(const std::string& sym, const std::string& name) const {
        for (const json& c : symbol(sym)["children"])
            if (c.value("name", "") == name) return c;
        throw std::runtime_error(sym + " places no " + name);
    }
    // The art pictures a symbol places whose file starts with `stem`, left to right.
    std::vector<json> arts(const std::string& sym, const std::string& stem) const {
        std::vector<json> out;
        for (const json& c : symbol(sym)["children"])
            if (c.contains("art") && c["art"].get<std::string>().rfind("art/level6/" + stem, 0) == 0) out.push_back(c);
        std::sort(out.begin(), out.end(), [](const json& a, const json& b) { return a["x"].get<double>() < b["x"].get<double>(); });
        return out;
    }
    // The one art file a symbol shows on that frame (or anywhere) among files starting with `stem`.
    std::string artOn(const std::string& sym, const std::string& stem, int frame = 0) const {
        for (const json& c : symbol(sym)["children"]) {
            if (!c.contains("art") || c["art"].get<std::string>().rfind("art/level6/" + stem, 0) != 0) continue;
            if (frame == 0 || !c.contains("frames") || c["frames"] == frame) return c["art"];
        }
        return "";
    }
    static double centreX(const json& c) { return c["x"].get<double>() + c["width"].get<double>() / 2; }
    static double centreY(const json& c) { return c["y"].get<double>() + c["height"].get<double>() / 2; }

private:
    json symbols_;
};

// The painting beside the cube shows five of its symbols; pressing the
// buttons that bear them, in the painting's order, is the cube's answer.
TEST(Level6Clues, PaintingNamesTheCubeButtonsInOrder) {
    Scene6 s;
    std::map<std::string, int> buttonOf;  // symbol art -> the button showing it (button k shows frame k)
    for (int k = 1; k <= 9; ++k) buttonOf[s.artOn("l6_cube_symbol", "sym_", k)] = k;
    ASSERT_EQ(buttonOf.size(), 9u) << "each button shows its own symbol";
    std::vector<std::string> read;
    for (const json& mark : s.arts("l6_r2_k1", "sym_")) read.push_back("b" + std::to_string(buttonOf.at(mark["art"])));
    EXPECT_EQ(read, game::level6::g6_r2_cube::resultData);
}

// The head's tablet shows five pip marks; each mark is drawn on the handle
// box where one push of the handle points, so the tablet reads as the pushes.
TEST(Level6Clues, TabletNamesTheHandlePushesInOrder) {
    Scene6 s;
    const json& hub = s.placed("g6_r1_d", "btn_1");
    auto pushAt = [&](double x, double y) {
        for (int k = 1; k <= 4; ++k) {
            const json& spot = s.placed("g6_r1_d", "btn_" + std::to_string(k));
            for (const json& c : s.symbol(spot["symbol"])["children"]) {
                if (!c.contains("rect")) continue;
                double l = hub["x"].get<double>() + c["x"].get<double>(), t = hub["y"].get<double>() + c["y"].get<double>();
                if (x >= l && x <= l + c["width"].get<double>() && y >= t && y <= t + c["height"].get<double>()) return k;
            }
        }
        return 0;
    };
    std::map<std::string, int> pushOf;
    for (const json& mark : s.arts("g6_r1_d", "pips_")) pushOf[mark["art"]] = pushAt(Scene6::centreX(mark), Scene6::centreY(mark));
    ASSERT_EQ(pushOf.size(), 4u);
    std::vector<int> read;
    for (const json& mark : s.arts("l6_tablet", "pips_")) read.push_back(pushOf.at(mark["art"]));
    EXPECT_EQ(read, game::level6::Level6Codes::kHandleOrder);
}

// A glyph tile on frame n shows the face of the panel's button n, so the
// tiles left to right name the buttons to press; the four faces differ.
TEST(Level6Clues, GlyphTileFramesShowThePanelButtonsFaces) {
    Scene6 s;
    std::vector<std::string> faces;
    for (int n = 1; n <= 4; ++n) {
        const json& button = s.placed("g6_r4_wb", "btn_" + std::to_string(n));
        std::string face = s.artOn(button["symbol"], "glyph_");
        EXPECT_EQ(s.artOn("l6_glyph_tile", "glyph_", n), face) << "frame " << n;
        faces.push_back(face);
    }
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(std::unique(faces.begin(), faces.end()), faces.end());
    double last = -1;
    for (int i = 1; i <= 4; ++i) {
        double x = s.placed("g6_r3_c", "btn_" + std::to_string(i))["x"];
        EXPECT_GT(x, last) << "tile " << i << " stands right of the one before";
        last = x;
    }
}

// The swan door's tiles, left to right, each carry the arrow of the desk
// knob to press: the left tile of a pair bears the left knob's arrow.
TEST(Level6Clues, ArrowTilesCarryTheKnobsArrows) {
    Scene6 s;
    auto knobArrow = [&](const std::string& knob) {
        const json& spot = s.placed("g6_r4_desk", knob);
        std::string best;
        double bestD = 1e9;
        for (const json& mark : s.arts("g6_r4_desk", "arrow_")) {
            double d = std::hypot(Scene6::centreX(mark) - spot["x"].get<double>(), Scene6::centreY(mark) - spot["y"].get<double>());
            if (d < bestD) bestD = d, best = mark["art"];
        }
        return best;
    };
    std::string left = knobArrow("btn_left"), right = knobArrow("btn_right");
    ASSERT_NE(left, right);
    double last = -1;
    for (int i = 0; i < 7; ++i) {
        const json& l = s.placed("g6_r4_ee", "left_" + std::to_string(i));
        const json& r = s.placed("g6_r4_ee", "right_" + std::to_string(i));
        EXPECT_EQ(l["x"], r["x"]) << "a pair shares its place";
        EXPECT_GT(l["x"].get<double>(), last);
        last = l["x"];
        EXPECT_EQ(s.artOn(l["symbol"], "arrow_"), left);
        EXPECT_EQ(s.artOn(r["symbol"], "arrow_"), right);
    }
}

// The star on the dial lies where the needle points when it stands on the
// lock's target angle (the needle's art points up at 0, angles clockwise).
TEST(Level6Clues, DialStarMarksTheTargetAngle) {
    Scene6 s;
    const json& needle = s.placed("g6_r3_y2", "needle");
    const json& star = s.placed("g6_r3_y2", "star");
    double dx = Scene6::centreX(star) - needle["x"].get<double>(), dy = Scene6::centreY(star) - needle["y"].get<double>();
    double angle = std::atan2(dx, -dy) * 180 / M_PI;
    EXPECT_NEAR(angle, game::level6::g6_r3_y2::kTarget, 0.5);
    EXPECT_EQ(needle.value("rotation", 0.0), 0.0) << "the needle starts upright, off the target";
}

TEST(Level6Needle, AnglesAreKeptInOneTurn) {
    struct Case {
        int in, out;
    };
    for (Case c : {Case{180, 180}, {-180, 180}, {185, -175}, {-185, 175}, {540, 180}, {-135, -135}, {360, 0}, {-360, 0}})
        EXPECT_EQ(game::level6::g6_r3_y2::normalized(c.in), c.out) << c.in;
}

const std::shared_ptr<const rt::Content>& gameContent() {
    static const auto c = std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json"));
    return c;
}

// The game on level 6's frame.
struct Level6App {
    Level6App() {
        game::registerGame(registry, catalog);
        app = std::make_unique<rt::App>(platform, gameContent(), registry);
        app->start();
        root()->goToFrame(15);
        app->advanceTo(app->now() + 100);
    }
    game::MainGame* root() { return game::MainGame::of(app->stage()); }
    game::ItemsBar* bar() { return root()->childAs<game::ItemsBar>("itemsbar"); }
    game::Viewmc* viewer() { return root()->childAs<game::Viewmc>("viewmc"); }

    rt::headless::HeadlessPlatform platform;
    game::LevelCatalog catalog;  // outlives the app built on it
    rt::ClassRegistry registry;
    std::unique_ptr<rt::App> app;
};

// Only the paper in hand folds into the funnel: its frame shown without it
// (not found yet, or folded already) hands over nothing and stays.
TEST(Level6Paper, ViewFoldsOnlyThePaperInHand) {
    struct Case {
        const char* what;
        bool found, used, folds;
    };
    for (Case c : {Case{"paper not found", false, false, false}, {"paper already folded", true, true, false},
                   {"paper in hand", true, false, true}}) {
        Level6App g;
        game::ItemMc* paper = g.bar()->item("g6_tong1");
        paper->finds = c.found;
        paper->visible = c.found && !c.used;
        paper->puton = c.used;
        g.viewer()->open("g6_tong1");
        rt::DisplayObject* view = g.viewer()->itemsmc()->child("g6_tong1_v");
        ASSERT_NE(view, nullptr) << c.what;

        g.app->tap(view);

        game::ItemMc* funnel = g.bar()->item("g6_tong2");
        EXPECT_EQ(funnel->finds == 1, c.folds) << c.what;
        EXPECT_EQ(funnel->visible, c.folds) << c.what;
        EXPECT_EQ(paper->puton, c.used || c.folds) << c.what;
        EXPECT_EQ(g.viewer()->itemsmc()->currentLabel(), c.folds ? "g6_tong2" : "g6_tong1") << c.what;
        EXPECT_EQ(g.root()->scr, 0) << c.what;
    }
}

}  // namespace
