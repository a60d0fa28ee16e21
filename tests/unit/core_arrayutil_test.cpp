/*
 * Checks ArrayUtil's list helpers: comparing, shuffling, and drawing digits or list elements.
 * Comparison runs through a table of cases. The others draw from an rt::Random built on a fixed
 * number, and check what must hold for whatever comes out: length, range, membership and an
 * untouched input.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ArrayUtil.h"

namespace {
using game::ArrayUtil;
using nlohmann::json;

TEST(CoreArrayUtil, Equal) {
    struct Case {
        json a, b;
        bool equal;
    };
    // A number equals a string that spells it, in either order, but "3a" and the empty string
    // match no number, not even 0.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2}, false},
        {{3, 2, 1, 4}, {3, 2, 1, 4}, true},
        {{3, 2, 1, 4}, {3, 2, 4, 1}, false},
        {{3}, {"3"}, true},
        {{"3"}, {3}, true},
        {{3.5}, {"3.5"}, true},
        {{3}, {""}, false},
        {{3}, {"3a"}, false},
        {{0}, {""}, false},
        {{"left", "right"}, {"left", "right"}, true},
        {{"left"}, {"Left"}, false},
        {{true}, {1}, false},
        {json::array(), json::array(), true},
        {json("123"), json("123"), false},  // not lists
    };
    for (const Case& c : cases) EXPECT_EQ(ArrayUtil::equal(c.a, c.b), c.equal) << c.a.dump() << " vs " << c.b.dump();
}

TEST(CoreArrayUtil, ShuffleIsAPermutationAndLeavesItsInputAlone) {
    rt::Random random(7);
    const json input = {1, 2, 3, 4};
    json sorted = input;
    bool moved = false;
    for (int i = 0; i < 50; ++i) {
        json out = ArrayUtil::shuffle(input, random);
        EXPECT_EQ(input, json({1, 2, 3, 4}));
        // A single shuffle may return the input order by chance, so only one of the 50 has to
        // differ.
        moved = moved || out != input;
        // The input is already ascending, so a sorted result equals it only if no element was lost
        // or doubled.
        std::sort(out.begin(), out.end());
        EXPECT_EQ(out, sorted);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(ArrayUtil::shuffle(json::array(), random), json::array());
    EXPECT_EQ(ArrayUtil::shuffle(json{"x"}, random), json{"x"});
}

TEST(CoreArrayUtil, RandomNumbersAreDigits) {
    rt::Random random(3);
    EXPECT_EQ(ArrayUtil::randomNumbers(0, random), json::array());
    std::vector<int> counts(10);
    for (int i = 0; i < 100; ++i) {
        json out = ArrayUtil::randomNumbers(4, random);
        ASSERT_EQ(out.size(), 4u);
        for (auto& d : out) {
            // Asserted rather than expected, because the digit indexes counts on the next line.
            ASSERT_TRUE(d.is_number_integer() && d >= 0 && d <= 9);
            ++counts[d.get<int>()];
        }
    }
    for (int c : counts) EXPECT_GT(c, 0);  // every digit can come up
}

TEST(CoreArrayUtil, SampleDrawsFromTheList) {
    rt::Random random(5);
    const json sides = {"left", "right"};
    json out = ArrayUtil::sample(sides, 8, random);
    // Eight draws from two elements: drawing does not use an element up.
    ASSERT_EQ(out.size(), 8u);
    for (auto& s : out) EXPECT_TRUE(s == "left" || s == "right");
    EXPECT_EQ(sides, json({"left", "right"}));
    EXPECT_EQ(ArrayUtil::sample(json::array(), 3, random), json::array());
    EXPECT_EQ(ArrayUtil::sample(json{9}, 3, random), json({9, 9, 9}));
}

}  // namespace
