// Level 3 played off the screen: each clue read as it is drawn and tied to
// the answer its puzzle wants, through real taps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "clue_reading.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace {

using nlohmann::json;

const json& clues() { return cluesOf(3); }

struct Level3App : LevelHarness {
    Level3App() : LevelHarness(12, "mg3") {}
    // Returns null when the view is not on the display or has no child of that name. The callers
    // below dereference the result, so they show the view first.
    rt::DisplayObject* in(const std::string& view, const std::string& n) {
        auto* v = findAs<rt::Container>(view);
        return v ? v->find(n, false) : nullptr;
    }
};

// The star of a view nearest to a point of the view, if one lies on it.
std::string starAt(Level3App& g, const std::string& view, double x, double y) {
    // Tries n0 to n4 and takes the first star whose middle lies within 20 units of the point. The
    // view must already be shown, since each star is dereferenced to measure it.
    for (int k = 0; k < 5; ++k) {
        std::string name = "n" + std::to_string(k);
        rt::Point m = middleOf(*g.in(view, name), g.find(view));
        if (std::hypot(m.x - x, m.y - y) < 20) return name;
    }
    return "";
}

// The seat drawn under a point, from a table of seats.
const json* seatAt(const json& seats, rt::Point p) {
    // The result points into the table passed in, so that table must outlive it. A point 20 units
    // or more from every seat gives null.
    for (const json& s : seats)
        if (std::hypot(s["x"].get<double>() - p.x, s["y"].get<double>() - p.y) < 20) return &s;
    return nullptr;
}

TEST(Level3Clues, EachStarThePanLightsIsTheDeskStarOnTheSeatOfItsColour) {
    const json& pan = clues()["pan_seats"];
    const json& desk = clues()["desk_seats"];
    EXPECT_TRUE(shows(picturesOn("g3_r2_bigpan", 1), pan["art"]));
    EXPECT_TRUE(shows(picturesOn("g3_r1_desk", 1), desk["art"]));
    Level3App g;
    g.placed("g3_6ban");
    g.show("r2-bigpan");
    g.press("g3_6ban");
    std::vector<std::string> lit;  // the stars in the order they light
    // A name not yet seen reads as 0 here, so the first sample of a star never counts as lighting.
    // Only a change from frame 1 to another frame does.
    std::map<std::string, int> before;
    // Sampling every 33 ms gives 273 samples, about nine seconds in all. A star that lights twice
    // is recorded twice, provided a sample catches it back on frame 1 in between.
    for (int t = 0; t < 9000; t += 33) {
        g.ms(33);
        for (int k = 0; k < 5; ++k) {
            std::string n = "n" + std::to_string(k);
            int f = g.clipNamed(n)->currentFrame();
            if (f != 1 && before[n] == 1) lit.push_back(n);
            before[n] = f;
        }
    }
    // Seven lights come from five stars, so the order has to hold repeats and could not be kept as
    // a set.
    ASSERT_EQ(lit.size(), 7u);
    std::vector<rt::Point> pressAt;
    for (const std::string& n : lit) {
        // The star's middle is taken in the coordinates of the pan's view, the ones in which its
        // seats are listed.
        const json* seat = seatAt(pan["seats"], middleOf(*g.in("g3_r2_bigpan", n), g.find("g3_r2_bigpan")));
        ASSERT_NE(seat, nullptr) << n << " stands on no seat";
        const json* same = nullptr;
        // The search runs on after a match so that a second desk seat of the same colour is
        // reported; otherwise the clue would be ambiguous.
        for (const json& s : desk["seats"])
            if (s["colour"] == (*seat)["colour"]) {
                EXPECT_EQ(same, nullptr) << "two desk seats of " << s["colour"];
                same = &s;
            }
        ASSERT_NE(same, nullptr) << (*seat)["colour"];
        pressAt.push_back({(*same)["x"].get<double>(), (*same)["y"].get<double>()});
    }
    g.show("r1-desk");
    // The desk stars can only be looked up by position now that the desk is shown. The presses
    // themselves were worked out while the pan was still on the display.
    for (rt::Point p : pressAt) {
        std::string star = starAt(g, "g3_r1_desk", p.x, p.y);
        ASSERT_FALSE(star.empty());
        g.press(star);
        g.ms(300);
    }
    EXPECT_EQ(g.played("puz_pass1"), 1);
    EXPECT_TRUE(g.isVisible("g3_doorkey"));
}

TEST(Level3Clues, TheBirdCardsInTurnPressTheButtonOfTheirArrowAndColour) {
    const json& cards = clues()["bird_cards"];
    const json& buttons = clues()["bird_buttons"];
    EXPECT_TRUE(shows(picturesOn("g3_r1_desk", symbolNamed("g3_r1_desk").frameOf("right")), cards["art"]));
    // The key joins arrow and colour with nothing between them, and the cards' keys below are
    // built the same way. Both must change together.
    std::map<std::string, std::string> buttonFor;  // "arrow colour" to button
    for (const char* name : {"left", "right"})
        for (const std::string& pic : picturesOn(placementIn("g3_r3_birdbox", name).symbol, 1))
            if (buttons.contains(pic))
                buttonFor[buttons[pic]["arrow"].get<std::string>() + buttons[pic]["colour"].get<std::string>()] = name;
    // Had both buttons borne the same arrow and colour, the second would have overwritten the
    // first and left one entry.
    ASSERT_EQ(buttonFor.size(), 2u);
    Level3App g;
    g.placed("g3_feng");
    g.show("r3-birdbox");
    for (const json& card : cards["cards"]) {
        std::string key = card["arrow"].get<std::string>() + card["colour"].get<std::string>();
        // This check comes before the lookup because operator[] would quietly add an empty button
        // name for an unknown card.
        ASSERT_TRUE(buttonFor.count(key)) << key;
        g.press(buttonFor[key]);
        g.ms(300);
    }
    EXPECT_EQ(g.state("g3_r3_birdbox"), "open");
    EXPECT_TRUE(g.isVisible("g3_6ban"));
}

TEST(Level3Clues, TheStacksInTurnPressTheBlockButtonsOfTheirHeight) {
    const json& stacks = clues()["stacks"];
    const json& buttons = clues()["block_buttons"];
    EXPECT_TRUE(shows(picturesOn("gameScene3", symbolNamed("gameScene3").frameOf("r3-door-in")), stacks["art"]));
    // Maps a stack's height to the button whose first frame carries the picture listed for that
    // height. Five entries below mean five different heights.
    std::map<int, std::string> buttonOf;
    for (int k = 1; k <= 5; ++k) {
        std::string name = "b" + std::to_string(k);
        for (const std::string& pic : picturesOn(placementIn("g3_r3_wb", name).symbol, 1))
            if (buttons.contains(pic)) buttonOf[buttons[pic].get<int>()] = name;
    }
    ASSERT_EQ(buttonOf.size(), 5u);  // each stack one button
    Level3App g;
    g.placed("g3_stoneblock");
    g.show("r3-wb");
    for (const json& height : stacks["heights"]) {
        // A height without a button makes at() throw, which fails the test instead of pressing
        // nothing.
        g.press(buttonOf.at(height.get<int>()));
        g.ms(300);
    }
    g.ms(300);
    EXPECT_EQ(g.state("g3_r3_wb"), "open");
    EXPECT_TRUE(g.isVisible("g3_starmoon"));
}

TEST(Level3Clues, ThePlaquesArrowsInTurnPressTheButtonsPointingTheirWay) {
    const json& directions = clues()["directions"];
    EXPECT_TRUE(shows(picturesOn("gameScene3", symbolNamed("gameScene3").frameOf("r2-t1")), directions["art"]));
    // The direction buttons are one triangle pointing up, each turned its way.
    const std::map<long, std::string> ways{{0, "top"}, {90, "right"}, {180, "bottom"}, {270, "left"}};
    std::map<std::string, std::string> buttonTo;
    for (const char* name : {"btn_top", "btn_left", "btn_bottom", "btn_right"})
        buttonTo[ways.at(degrees360(placementIn("g3_r3_syb", name).base.rotation.value_or(0)))] = name;
    ASSERT_EQ(buttonTo.size(), 4u);
    Level3App g;
    g.placed("g3_arr");
    g.show("r3-syb");
    for (const json& way : directions["arrows"]) {
        g.press(buttonTo.at(way.get<std::string>()));
        g.ms(300);
    }
    EXPECT_EQ(g.state("g3_r3_syb"), "open");
    EXPECT_TRUE(g.isVisible("g3_brick"));
}

TEST(Level3Clues, TheDigitsTheStickShowsInTheHolesSetOnTheWheelsOpenTheBox) {
    Level3App g;
    g.show("r2-tai");
    std::vector<std::string> digits;
    for (int k = 1; k <= 4; ++k) {
        // The stick is taken up anew for each hole, because the last press of the round takes it
        // back out of the previous one.
        g.hold("g3_ru");
        g.press("h_" + std::to_string(k));
        ASSERT_TRUE(g.isVisible("ru_" + std::to_string(k)));
        // The digit has to be read while the stick stands in the hole, before the next press
        // removes it.
        digits.push_back(textOf(g.find("ru_" + std::to_string(k))));
        g.press("ru_" + std::to_string(k));  // taken back for the next hole
        g.ms(1500);
    }
    g.show("r4-down");
    for (int k = 1; k <= 4; ++k) {
        std::string wheel = "n" + std::to_string(k);
        // Taps until the wheel shows the digit, ten times at most, so a digit the wheel never
        // shows ends in a failed expectation and not an endless loop.
        for (int taps = 0; taps < 10 && textOf(g.in(wheel, "num")) != digits[k - 1]; ++taps) g.press(wheel);
        EXPECT_EQ(textOf(g.in(wheel, "num")), digits[k - 1]) << wheel;
    }
    g.ms(500);
    EXPECT_EQ(g.clipNamed("g3_r4_down")->currentLabel(), "open");
    EXPECT_TRUE(g.isVisible("g3_stoneblock"));
}

}  // namespace
