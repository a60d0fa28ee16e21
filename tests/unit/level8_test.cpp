// Level 8: each clue ties to its puzzle as a player reads it (by the marks
// and positions drawn, read from the content and the art's own table), the
// angles stay whole degrees in (-180, 180], and every delayed step and the
// disc box's tick hook go with their view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "core/Scene.h"
#include "core/View.h"
#include "core/Viewmc.h"
#include "runtime/TextField.h"
#include "levels/Levels.h"
#include "levels/common/Degrees.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

using nlohmann::json;

json readJson(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in);
}

const json& sceneSymbols() {
    static const json s = readJson(ASSETS_DIR "/symbols/scene8.json")["symbols"];
    return s;
}

const json& clues() {
    static const json c = readJson(ASSETS_DIR "/art/level8/clues.json");
    return c;
}

// The placement named `name` among a symbol's children.
json placement(const std::string& symbol, const std::string& name) {
    for (const json& c : sceneSymbols()[symbol]["children"])
        if (c.value("name", "") == name) return c;
    return json();
}

// The file stem of the picture a symbol shows on a frame ("mark_3").
std::string pictureOn(const std::string& symbol, int frame) {
    for (const json& c : sceneSymbols()[symbol]["children"]) {
        if (!c.contains("art")) continue;
        json span = c.value("frames", json(nullptr));
        int from = span.is_array() ? span[0].get<int>() : span.is_number() ? span.get<int>() : 1;
        int to = span.is_array() ? span[1].get<int>() : span.is_number() ? span.get<int>() : 1 << 20;
        if (frame < from || frame > to) continue;
        std::string art = c["art"];
        return art.substr(art.rfind('/') + 1, art.size() - art.rfind('/') - 5);
    }
    return "";
}

const std::shared_ptr<const rt::Content>& gameContent() {
    static const auto c = std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json"));
    return c;
}

// The game on level 8's frame.
class Level8App {
public:
    Level8App() {
        game::registerGame(registry, catalog);
        app = std::make_unique<rt::App>(platform, gameContent(), registry);
        app->start();
        root()->goToFrame(17);
        wait(100);
    }

    game::MainGame* root() { return game::MainGame::of(app->stage()); }
    game::Scene* scene() { return root()->childAs<game::Scene>("mg8"); }
    game::ItemsBar* bar() { return root()->childAs<game::ItemsBar>("itemsbar"); }
    rt::MovieClip* view(const std::string& n) { return scene()->childAs<rt::MovieClip>(n); }
    rt::DisplayObject* in(const std::string& v, const std::string& n) {
        auto* c = view(v);
        return c ? c->find(n, false) : nullptr;
    }
    // The item already placed where it belongs.
    void placed(const std::string& item) {
        game::ItemMc* i = bar()->item(item);
        ASSERT_NE(i, nullptr) << item;
        i->finds = 1;
        i->puton = true;
    }
    // Shows a label as the scene's tap handler would, past its fade.
    void show(const std::string& label) {
        scene()->curRoom = label;
        scene()->loadRoom(label);
        wait(400);
    }
    // A tap at the object's centre through real hit-testing.
    void tap(rt::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        rt::Rect b = o->bounds(nullptr);
        app->tapAt({b.x + b.width / 2, b.y + b.height / 2});
    }
    void wait(double ms) { app->advanceTo(app->now() + ms); }
    int sounds(const std::string& cls) {
        int n = 0;
        for (auto& p : platform.recording().plays()) n += p.cls == cls;
        return n;
    }
    std::string state(const std::string& v) {
        auto* gv = dynamic_cast<game::View*>(view(v));
        return gv ? gv->state() : "";
    }

    rt::headless::HeadlessPlatform platform;
    game::LevelCatalog catalog;  // outlives the app built on it
    rt::ClassRegistry registry;
    std::unique_ptr<rt::App> app;
};

// Cells of a grid by the placements' positions: column and row ranks of x and y.
std::map<std::pair<int, int>, std::string> gridOf(const std::string& symbol, const std::string& prefix, int n) {
    std::set<double> xs, ys;
    for (int k = 1; k <= n; ++k) {
        json p = placement(symbol, prefix + std::to_string(k));
        xs.insert(p["x"].get<double>());
        ys.insert(p["y"].get<double>());
    }
    std::map<std::pair<int, int>, std::string> cells;
    for (int k = 1; k <= n; ++k) {
        json p = placement(symbol, prefix + std::to_string(k));
        int col = static_cast<int>(std::distance(xs.begin(), xs.find(p["x"].get<double>())));
        int row = static_cast<int>(std::distance(ys.begin(), ys.find(p["y"].get<double>())));
        cells[{col, row}] = prefix + std::to_string(k);
    }
    return cells;
}

TEST(Level8Clues, ThePlaquesGildedCellsAreTheTilesThatOpenThePanel) {
    auto cells = gridOf("g8_r1_guijia", "b", 16);
    ASSERT_EQ(cells.size(), 16u);
    Level8App g;
    g.show("r1-guijia");
    for (const json& cell : clues()["tiles"]["lit"]) {
        g.tap(g.in("g8_r1_guijia", cells.at({cell[0].get<int>(), cell[1].get<int>()})));
        g.wait(250);
    }
    EXPECT_EQ(g.state("g8_r1_guijia"), "open");
    EXPECT_EQ(g.sounds("puz_pass3"), 1);
}

TEST(Level8Clues, TheWallsNumberedDotsAreTheLightsInTheirOrder) {
    // The clue is the light box's layout shrunk onto the slab: each numbered
    // dot, scaled back by the two layouts' extents, lies on one light.
    auto extent = [](const std::vector<std::pair<double, double>>& pts) {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (auto [x, y] : pts) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        return std::array<double, 4>{x0, y0, x1 - x0, y1 - y0};
    };
    std::vector<std::pair<double, double>> lights, dots;
    for (int k = 1; k <= 8; ++k) {
        json p = placement("g8_r3_wb", "n" + std::to_string(k));
        lights.emplace_back(p["x"].get<double>(), p["y"].get<double>());
    }
    std::map<int, std::pair<double, double>> numbered;
    for (const json& d : clues()["lights"]) {
        numbered[d["number"].get<int>()] = {d["x"].get<double>(), d["y"].get<double>()};
        dots.emplace_back(d["x"].get<double>(), d["y"].get<double>());
    }
    auto le = extent(lights), de = extent(dots);
    Level8App g;
    g.placed("g8_fc");
    g.show("r3-wb");
    for (auto& [number, dot] : numbered) {
        double u = (dot.first - de[0]) / de[2], v = (dot.second - de[1]) / de[3];
        int nearest = 0;
        double best = 1e9;
        for (int k = 0; k < 8; ++k) {
            double du = (lights[k].first - le[0]) / le[2] - u, dv = (lights[k].second - le[1]) / le[3] - v;
            if (du * du + dv * dv < best) best = du * du + dv * dv, nearest = k + 1;
        }
        ASSERT_LT(best, 0.01) << "dot " << number << " lies on no light";
        g.tap(g.in("g8_r3_wb", "n" + std::to_string(nearest)));
    }
    g.wait(250);
    EXPECT_EQ(g.state("g8_r3_wb"), "open");
}

TEST(Level8Clues, TheNeedlesOnThePlaqueClearRoomThree) {
    Level8App g;
    g.placed("g8_fc");
    g.placed("g8_symbol");
    const std::pair<const char*, const char*> gauges[] = {{"g8_r3_w1", "g8_fc"}, {"g8_r3_w2", "g8_symbol"}};
    for (auto [gauge, piece] : gauges) {
        int drawn = clues()["gauges"][gauge].get<int>();
        g.show(std::string("r3-w") + gauge[7]);
        g.tap(g.in(gauge, piece));
        g.wait(600);
        int taps = ((drawn % 360) + 360) % 360 / 30;
        for (int k = 0; k < taps; ++k) g.tap(g.in(gauge, "needle"));
        EXPECT_EQ(g.in(gauge, "needle")->rotation, drawn) << gauge;
    }
    g.show("r3");
    EXPECT_EQ(g.view("g8_r3")->currentLabel(), "ready");
}

// The marks and symbols: a clue clip's frame m and the button that stands
// for m show the same drawing's mark.
TEST(Level8Clues, EachClueFrameShowsTheMarkOfItsButton) {
    struct Case {
        const char* clueSymbol;
        const char* lockView;
        const char* buttonPrefix;
        const char* table;
        int count;
    };
    const Case cases[] = {{"l8_mark", "g8_r3_zu", "btn_", "marks", 4}, {"l8_symtile", "g8_r2_pan", "b", "symbols", 6}};
    for (const Case& c : cases) {
        for (int m = 1; m <= c.count; ++m) {
            std::string clueArt = pictureOn(c.clueSymbol, m);
            std::string button = placement(c.lockView, c.buttonPrefix + std::to_string(m))["symbol"];
            std::string buttonArt = pictureOn(button, 1);
            ASSERT_TRUE(clues()[c.table].contains(clueArt)) << clueArt;
            ASSERT_TRUE(clues()[c.table].contains(buttonArt)) << buttonArt;
            EXPECT_EQ(clues()[c.table][clueArt], clues()[c.table][buttonArt]) << c.lockView << " " << m;
            EXPECT_EQ(clues()[c.table][buttonArt].get<int>(), m);
        }
    }
}

TEST(Level8Clues, AnArrowsFramePointsTheWayOfTheButtonBearingIt) {
    const std::pair<int, const char*> frames[] = {{1, "right"}, {2, "left"}};
    for (auto [frame, way] : frames) {
        EXPECT_EQ(clues()["arrow_frames"][std::to_string(frame)], way);
        EXPECT_EQ(pictureOn("l8_arrow", frame), std::string("arrow_") + way);
        EXPECT_EQ(sceneSymbols()["l8_arrow"]["labels"][way], frame);
    }
    // btn1 enters "left", btn2 "right", and each bears its way's arrow.
    EXPECT_EQ(pictureOn(placement("g8_r1_l1", "btn1")["symbol"], 1), "button_left");
    EXPECT_EQ(pictureOn(placement("g8_r1_l1", "btn2")["symbol"], 1), "button_right");
}

// Whichever of a lock and its clue comes first draws the code; a lock
// visited first leaves the clue showing the code it checks.
TEST(Level8Clues, ALockVisitedFirstDrawsTheCodeItsClueShows) {
    struct Case {
        const char* key;
        const char* lock;
        std::function<std::string(Level8App&)> readClue;
    };
    auto frames = [](Level8App& g, const char* view, int n, auto entry) {
        std::string out;
        for (int k = 1; k <= n; ++k) {
            auto* c = dynamic_cast<rt::MovieClip*>(g.in(view, "n" + std::to_string(k)));
            out += (k > 1 ? "," : "") + entry(c ? c->currentFrame() : 0);
        }
        return out;
    };
    auto number = [](int f) { return std::to_string(f); };
    const Case cases[] = {
        {"g8.rooms.r1_l1.puz", "r1-l1",
         [&](Level8App& g) {
             g.show("r4-gui-bottom");
             return frames(g, "g8_r4_gui_bottom", 8, [](int f) { return std::string(f == 1 ? "right" : "left"); });
         }},
        {"g8.rooms.r3_zu.nums", "r2-pan",
         [&](Level8App& g) {
             g.show("r3-zu");
             return frames(g, "g8_r3_zu", 6, number);
         }},
        {"g8.rooms.r4_frame.nums", "r3-zu",
         [&](Level8App& g) {
             g.placed("g8_ff");
             g.show("r4-frame");
             g.tap(g.in("g8_r4_frame", "area_press"));
             g.wait(600);
             return frames(g, "g8_r4_frame", 5, number);
         }},
        {"g8.rooms.r4_zudi.number", "r4-zudi",
         [](Level8App& g) {
             g.root()->childAs<game::Viewmc>("viewmc")->open("g8_paper");
             auto* paper = dynamic_cast<rt::Container*>(g.root()->find("g8_paper_v", false));
             auto* nums = paper ? paper->childAs<rt::TextField>("nums") : nullptr;
             return nums ? nums->text : std::string("no paper");
         }},
    };
    for (const Case& c : cases) {
        Level8App g;
        g.show(c.lock);
        const json& drawn = g.root()->getData(c.key, nullptr);
        ASSERT_TRUE(drawn.is_array()) << c.key;
        std::string code;
        for (const json& e : drawn) code += (code.empty() ? "" : ",") + (e.is_string() ? e.get<std::string>() : e.dump());
        EXPECT_EQ(c.readClue(g), code) << c.key;
    }
}

TEST(Level8Angles, WholeDegreesLieInTheDisplaysRange) {
    const std::pair<long, int> cases[] = {{0, 0},     {180, 180}, {-180, 180}, {210, -150}, {270, -90},
                                          {-90, -90}, {360, 0},   {540, 180},  {-181, 179}, {181, -179}};
    for (auto [in, out] : cases) EXPECT_EQ(game::common::normalDegrees(in), out) << in;
    EXPECT_EQ(game::common::wholeDegrees(json(269.6), 0), -90);
    EXPECT_EQ(game::common::wholeDegrees(json("180"), 7), 7);  // a stored text is no angle
}

// Leaving a close-up while its step is pending: nothing reaches a view shown
// afterwards and the step's sound never plays (the sanitizer build catches a
// call into a view that is gone).
TEST(Level8Lifetimes, PendingStepsAndTheDiscTurnGoWithTheirView) {
    Level8App g;
    g.placed("g8_weight");
    g.placed("g8_rr");
    g.show("r1-l1");
    json code = g.root()->getData("g8.rooms.r1_l1.puz", json::array());
    ASSERT_EQ(code.size(), 8u);
    for (const json& move : code) {
        g.wait(250);  // each button's press plays out before the next
        g.tap(g.in("g8_r1_l1", move == "left" ? "btn1" : "btn2"));
    }
    g.show("r1");  // at once: the opening was 300 ms away
    g.wait(400);
    EXPECT_EQ(g.sounds("puz_pass4"), 0);
    g.show("r1-l1");
    EXPECT_EQ(g.state("g8_r1_l1"), "ready");
    for (const json& move : code) {
        g.wait(250);
        g.tap(g.in("g8_r1_l1", move == "left" ? "btn1" : "btn2"));
    }
    g.wait(310);  // staying, the same presses open it
    EXPECT_EQ(g.state("g8_r1_l1"), "open");
    EXPECT_EQ(g.sounds("puz_pass4"), 1);

    g.show("r2-box");
    g.tap(g.in("g8_r2_box", "b4"));
    g.wait(100);
    std::weak_ptr<rt::DisplayObject> box = g.view("g8_r2_box")->self();
    g.scene()->gotoAndStop("r2");  // left in the middle of the turn
    g.wait(500);
    EXPECT_TRUE(box.expired());
    g.show("r2-box");
    EXPECT_EQ(g.in("g8_r2_box", "b1")->rotation, 0);
    EXPECT_EQ(g.in("g8_r2_box", "b2")->rotation, 180);
    EXPECT_EQ(g.state("g8_r2_box"), "wait");
}

}  // namespace
