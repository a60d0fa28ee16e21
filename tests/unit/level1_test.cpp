// Level 1 played off the screen: each clue read as it is drawn and tied to
// the answer its puzzle wants, each socket's outline to the one item it
// takes, and the hot spots to what is drawn under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clue_reading.h"
#include "runtime/MovieClip.h"

namespace {

using nlohmann::json;

const json& clues() { return cluesOf(1); }

std::string labelOf(const std::string& name) { return ::labelOf("gameScene", name); }

struct Level1App : LevelHarness {
    Level1App() : LevelHarness(10, "mg1") {}

    // r1-top with its second knob in and both knobs turned to open the cover.
    void openTheTopsCover() {
        placed("g1_ybtn");
        show("r1-top");
        for (const char* knob : {"leftball", "rightball"})
            for (int k = 0; k < 3; ++k) press(knob);
        ms(600);
    }
};

// The wall box's buttons by the dots their pictures carry.
std::map<int, std::string> wallBoxButtonsByDots() {
    const json& pictures = clues()["wallbox"]["buttons"];
    std::map<int, std::string> out;
    for (int k = 1; k <= 5; ++k) {
        std::string name = "b" + std::to_string(k);
        for (const std::string& pic : picturesOn(placementIn("r1_wallbox", name).symbol, 1))
            if (pictures.contains(pic)) out[pictures[pic].get<int>()] = name;
    }
    return out;
}

TEST(Level1Clues, TheSideBoardsButtonFacesTopToBottomOpenTheWallBox) {
    const json& order = clues()["wallbox_order"];
    auto buttons = wallBoxButtonsByDots();
    ASSERT_EQ(buttons.size(), 5u);  // each button its own number of dots
    Level1App g;
    // The stand's side board opens on the picture that carries the order.
    g.show("r3-zutai");
    g.go("t_r3_zutai_ce");
    ASSERT_EQ(g.scene()->currentLabel(), "r3-zutai-ce");
    EXPECT_TRUE(shows(picturesOn("gameScene", g.scene()->currentFrame()), order["art"]));

    g.show("r1-wallbox");
    for (const json& dots : order["pips"]) {
        g.press(buttons.at(dots.get<int>()));
        g.ms(100);
    }
    g.ms(200);
    EXPECT_EQ(g.clipNamed("r1_wallbox")->currentLabel(), "open");
    EXPECT_TRUE(g.isVisible("g1_screw"));
    EXPECT_EQ(g.played("puz_pass3"), 1);
}

// A pressed button is hidden; what shows in its place is drawn in the box's
// picture: the same button pushed in, with the same dots.
TEST(Level1Clues, APressedWallBoxButtonLeavesItsOwnDotsSunkInItsHole) {
    const json& box = clues()["wallbox"];
    ASSERT_TRUE(shows(picturesOn("r1_wallbox", 1), box["pressed_art"]));
    Level1App g;
    g.show("r1-wallbox");
    rt::DisplayObject* view = g.find("r1_wallbox");
    for (auto& [dots, name] : wallBoxButtonsByDots()) {
        rt::Point at = middleOf(*g.find(name), view);
        const json* under = nullptr;
        for (const json& p : box["pressed"])
            if (std::hypot(p["x"].get<double>() - at.x, p["y"].get<double>() - at.y) < 4) under = &p;
        ASSERT_NE(under, nullptr) << name;
        EXPECT_EQ((*under)["pips"].get<int>(), dots) << name;
        g.press(name);
        g.ms(100);
        EXPECT_FALSE(g.isVisible(name)) << name;
    }
}

// What the lozenge window shows at the full light of each step: the clue
// clip's frame, or 0 while it is hidden and the window shows its pause mark.
std::vector<int> watchTheWindow(Level1App& g, double ms) {
    std::vector<int> seen;
    double before = 0;
    for (double t = 0; t < ms; t += g.app->tickMs()) {
        g.ticks(1);
        auto* s = g.clipNamed("symbols");
        if (s->alpha > 0.95 && before <= 0.95) seen.push_back(s->visible ? s->currentFrame() : 0);
        before = s->alpha;
    }
    return seen;
}

TEST(Level1Clues, TheFiveSymbolsAfterTheLozengeWindowsPauseOpenTheSymbolPanel) {
    const json& cycle = clues()["cycle"];
    const std::string clue = placementIn("r2_yq", "symbols").symbol;
    Level1App g;
    g.placed("g1_lx");
    g.show("r2-yq");
    // The pause mark is drawn in the window, where the symbols show.
    rt::Rect window = g.find("symbols")->bounds(g.find("r2_yq"));
    EXPECT_TRUE(inside(window, cycle["start_mark"][0].get<double>(), cycle["start_mark"][1].get<double>()));

    std::vector<int> seen = watchTheWindow(g, 40000);
    auto pause = std::find(seen.begin(), seen.end(), 0);
    ASSERT_NE(pause, seen.end());
    auto next = std::find(pause + 1, seen.end(), 0);
    ASSERT_NE(next, seen.end());
    std::vector<int> round(pause + 1, next);
    ASSERT_EQ(round.size(), cycle["slots"].get<size_t>());  // one place of the strip for each

    g.show("r4-ph");
    std::map<std::string, std::string> buttonShowing;
    for (int k = 1; k <= 4; ++k) {
        std::string name = "s" + std::to_string(k);
        for (const std::string& pic : picturesOn(placementIn("r4_ph", name).symbol, g.clipNamed(name)->currentFrame()))
            buttonShowing[pic] = name;
    }
    for (int frame : round) {
        std::vector<std::string> drawn = picturesOn(clue, frame);
        drawn.erase(std::remove(drawn.begin(), drawn.end(), cycle["tile"].get<std::string>()), drawn.end());
        ASSERT_EQ(drawn.size(), 1u) << frame;
        ASSERT_TRUE(buttonShowing.count(drawn[0])) << drawn[0];
        g.press(buttonShowing[drawn[0]]);
        g.ms(250);
    }
    EXPECT_EQ(g.clipNamed("r4_ph")->currentFrame(), 2);
    EXPECT_TRUE(g.isVisible("g1_doorkey"));
}

TEST(Level1Clues, EachKnobStopsOnATickAndOpensTheCoverOnTheRedOne) {
    const json& dial = clues()["knob_dial"];
    auto onATick = [&](double rotation) {
        for (const json& t : dial["ticks"])
            if (degrees360(rotation) == t.get<long>()) return true;
        return false;
    };
    const long target = dial["target"].get<long>();
    Level1App g;
    g.placed("g1_ybtn");
    g.show("r1-top");
    for (const char* name : {"leftball", "rightball"}) {
        rt::DisplayObject* pointer = g.clipNamed(name)->children().front().get();
        for (int taps = 0; taps < 5 && degrees360(pointer->rotation) != target; ++taps) {
            EXPECT_TRUE(onATick(pointer->rotation)) << name << " at " << pointer->rotation;
            g.press(name);
        }
        EXPECT_EQ(degrees360(pointer->rotation), target) << name;
    }
    EXPECT_EQ(g.played("bgm_ok"), 1);
    g.ms(600);
    EXPECT_EQ(g.clipNamed("r1_top")->currentFrame(), 2);
}

TEST(Level1Clues, TheRotorsPaintedOnTheJarsBaseOpenTheBoxUnderThem) {
    const json& rotors = clues()["rotors"];
    Level1App g;
    g.show("r1-tan");
    g.press("turn_tan1");  // the jar turned over shows its base
    EXPECT_TRUE(shows(picturesOn("r1_tan", g.clipNamed("r1_tan")->currentFrame()), rotors["art"]));

    std::vector<std::string> names{"y1", "y2", "y3"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return placementIn("r1_top", a).base.x.value_or(0) < placementIn("r1_top", b).base.x.value_or(0);
    });
    ASSERT_EQ(rotors["faces"].size(), names.size());
    g.placed("g1_halfround");
    g.openTheTopsCover();
    for (size_t k = 0; k < names.size(); ++k) {
        const json& painted = rotors["faces"][k];
        EXPECT_TRUE(shows(picturesOn(placementIn("r1_top", names[k]).symbol, 1), painted["face"])) << names[k];
        const long turn = (painted["turn"].get<long>() % 360 + 360) % 360;
        for (int taps = 0; taps < 4 && degrees360(g.find(names[k])->rotation) != turn; ++taps) g.press(names[k]);
    }
    EXPECT_EQ(g.played("puz_pass1"), 1);
    EXPECT_TRUE(g.isVisible("box"));
    EXPECT_TRUE(g.isVisible("g1_key1"));
}

TEST(Level1Sockets, EachTakesTheOneItemDrawnInTheShapeOfItsOutline) {
    expectEachSocketTakesItsShape(clues(), [](const std::string& view, const std::string& spot) {
        auto g = std::make_unique<Level1App>();
        if (spot == "area2") g->openTheTopsCover();
        else g->show(labelOf(view));
        return g;
    });
}

TEST(Level1HotSpots, EachLiesOverWhatIsDrawnThereToTap) {
    for (auto& [where, drawn] : clues()["taps"].items()) {
        SCOPED_TRACE(where);
        std::string view = where.substr(0, where.find('/')), spot = where.substr(where.find('/') + 1);
        Level1App g;
        g.show(labelOf(view));
        const json& b = drawn["box"];
        rt::Rect box{b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
        rt::Rect hot = g.find(spot)->bounds(g.scene());
        EXPECT_TRUE(inside(hot, box.x + box.width / 2, box.y + box.height / 2)) << drawn["what"];
        EXPECT_GE(shareInside(box, hot), 0.5) << drawn["what"];
    }
}

}  // namespace
