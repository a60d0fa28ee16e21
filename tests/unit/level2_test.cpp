// Level 2 played off the screen: each clue read as it is drawn and tied to
// the answer its puzzle wants, the sieve one look wherever it is seen, and
// the parts drawn into a picture that answer no tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clue_reading.h"
#include "levels/level2/Level2Fields.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace {

using nlohmann::json;

const json& clues() { return cluesOf(2); }

struct Level2App : LevelHarness {
    Level2App() : LevelHarness(11, "mg2") {}
};

// What a picture named in a table stands for, for each of a view's buttons.
std::map<std::string, std::string> buttonsBy(const json& table, const std::string& view, const std::string& prefix,
                                             int count) {
    std::map<std::string, std::string> out;
    for (int k = 1; k <= count; ++k) {
        std::string name = prefix + std::to_string(k);
        for (const std::string& pic : picturesOn(placementIn(view, name).symbol, 1))
            if (table.contains(pic)) out[table[pic].get<std::string>()] = name;
    }
    return out;
}

TEST(Level2Clues, TheShelfsSymbolsInTurnOpenTheDesk) {
    const json& frieze = clues()["frieze"];
    EXPECT_TRUE(shows(picturesOn("gameScene2", symbolNamed("gameScene2").frameOf("r1top")), frieze["art"]));
    auto tiles = buttonsBy(clues()["tiles"], "g2_r4desk", "s", 9);
    ASSERT_EQ(tiles.size(), 9u);  // each tile its own symbol
    Level2App g;
    g.show("r4desk");
    for (const json& symbol : frieze["symbols"]) g.press(tiles.at(symbol.get<std::string>()));
    g.ms(900);
    EXPECT_TRUE(g.isVisible("ct"));
    EXPECT_EQ(g.played("puz_pass5"), 1);
}

TEST(Level2Clues, TheLidsArrowsInTurnOpenTheArrowBox) {
    const json& lid = clues()["lid"];
    EXPECT_TRUE(shows(picturesOn("g2_r4box", 1), lid["art"]));
    auto buttons = buttonsBy(clues()["arrow_buttons"], "g2_r4box", "arr", 3);
    ASSERT_EQ(buttons.size(), 3u);
    Level2App g;
    g.show("r4box");
    for (const json& way : lid["arrows"]) {
        g.press(buttons.at(way.get<std::string>()));
        g.ms(100);
    }
    g.ms(900);
    EXPECT_EQ(g.clipNamed("g2_r4box")->currentFrame(), 2);
    EXPECT_EQ(g.played("puz_pass2"), 1);
}

TEST(Level2Clues, TheStonesDigitsSetOnTheWheelsOpenTheCodeBox) {
    Level2App g;
    g.show("r4stone");
    g.press("area1");
    g.ms(1500);
    std::vector<std::string> digits;
    for (int k = 1; k <= 4; ++k) digits.push_back(textOf(g.clipNamed("p" + std::to_string(k))));
    g.show("r2basebox");
    for (int k = 1; k <= 4; ++k) {
        std::string wheel = "pw" + std::to_string(k);
        for (int taps = 0; taps < 9 && textOf(g.clipNamed(wheel)) != digits[k - 1]; ++taps) g.press(wheel);
        EXPECT_EQ(textOf(g.clipNamed(wheel)), digits[k - 1]) << wheel;
    }
    g.ms(900);
    EXPECT_TRUE(g.isVisible("ct"));
    EXPECT_EQ(g.played("openlock"), 1);
}

// The sieve just made shows its cover shut over the holes; taken, it is the
// open sieve of the bar, and the same picture sifts the sand.
TEST(Level2Sieve, ShutInTheViewerOpenInTheBarAndOnTheSand) {
    const json& sieve = clues()["sieve"];
    const std::string open = sieve["open"], shut = sieve["shut"];
    ASSERT_TRUE(shows(picturesOn("G2_saizi2", 1), open));
    EXPECT_TRUE(shows(picturesOn("l2_sieve", 1), open));
    EXPECT_EQ(picturesOn("l2_sieve", 1).size(), 1u);
    std::vector<std::string> viewer = picturesOn("g2_viewmc_saizi", 3);
    auto at = [&](const std::string& p) { return std::find(viewer.begin(), viewer.end(), p) - viewer.begin(); };
    ASSERT_TRUE(shows(viewer, open));
    ASSERT_TRUE(shows(viewer, shut));
    EXPECT_GT(at(shut), at(open));  // drawn over it
}

TEST(Level2Sockets, EachTakesTheOneItemDrawnInTheShapeOfItsSeat) {
    expectEachSocketTakesItsShape(clues(), [](const std::string& view, const std::string&) {
        auto g = std::make_unique<Level2App>();
        g->show(labelOf("gameScene2", view));
        return g;
    });
}

TEST(Level2FixedParts, ThePartsDrawnIntoAPictureAnswerNoTap) {
    for (auto& [view, part] : clues()["fixed"].items()) {
        SCOPED_TRACE(part["what"].get<std::string>());
        Level2App g;
        if (view == "g2_r4box") g.root()->run<game::level2::Level2Fields>().g2_r4boxop = true;  // standing open
        g.show(labelOf("gameScene2", view));
        rt::DisplayObject* v = g.find(view);
        rt::Point at = v->localToGlobal({part["at"][0].get<double>(), part["at"][1].get<double>()});
        int frame = g.clipNamed(view)->currentFrame();
        g.app->tapAt(at);
        g.ms(100);
        EXPECT_EQ(g.message(), "");
        EXPECT_EQ(g.clipNamed(view)->currentFrame(), frame);
    }
}

}  // namespace
