/*
 * Checks the probe's text answers against a started game, first on the title and then inside level
 * 3. Fields, data keys, a slot and the score are written straight to the root beforehand, so each
 * answer must come from the live game object. Scopes are compared by pointer with the named
 * children.
 */
#include <gtest/gtest.h>

#include "core_harness.h"
#include "levels/level2/Level2Fields.h"
#include "playtest/CoreProbe.h"

namespace {
using playtest::Value;

// Keeps an unanswered query, "nullopt", apart from "none", which the probe gives for a data key
// that is absent.
std::string str(const std::optional<Value>& v) { return v ? v->str() : "nullopt"; }

TEST(CoreProbe, AnswersFromTheRootGameObject) {
    CoreHarness h(1280, 800);
    h.start();
    playtest::CoreProbe probe(*h.app);
    // 800 / 640 gives the scale 1.25; a width of 1136 then takes 1420, and (1280 - 1420) / 2 is
    // -70.
    EXPECT_EQ(str(probe.expr("fit", "")), "1.25,-70,0");
    EXPECT_EQ(probe.scope("scene"), nullptr);

    h.enterLevel(3);
    h.root().run<game::level2::Level2Fields>().g2_r2deskstr = "a12";
    h.root().setData("g3_r3.missle.blocked", true);
    h.root().myArray[1] = 1;
    h.root().scr = 9890;
    EXPECT_EQ(str(probe.expr("field", "frame_i")), "3");
    EXPECT_EQ(str(probe.expr("field", "g2_r2deskstr")), "a12");
    EXPECT_EQ(str(probe.expr("field", "g2_r4boxop")), "false");
    EXPECT_EQ(str(probe.expr("field", "itemsbar_x")), "-1024");
    EXPECT_EQ(str(probe.expr("field", "g3_p1")).size(), 7u);  // four digits, comma-joined
    EXPECT_EQ(str(probe.expr("field", "nosuch")), "nullopt");
    EXPECT_EQ(str(probe.expr("data", "g3_r3.missle.blocked")), "true");
    EXPECT_EQ(str(probe.expr("data", "absent")), "none");
    EXPECT_EQ(str(probe.expr("slots", "")), "0,1,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(str(probe.expr("score", "")), "9890");
    EXPECT_EQ(str(probe.expr("label", "")), "r1");
    EXPECT_EQ(probe.scope("scene"), h.child("mg3"));
    EXPECT_EQ(probe.scope("bar"), h.child("itemsbar"));
    EXPECT_EQ(probe.scope("viewer"), h.child("viewmc"));
    EXPECT_EQ(probe.scope("menu"), h.child("menumc"));
    EXPECT_EQ(str(probe.expr("room", "")), "nullopt");
}

}  // namespace
