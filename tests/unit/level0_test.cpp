// Level 0's views that end their own lives: the lock above the door sends
// the tap that removes it, and the spider is taken off from its own last
// frame. Run under the sanitizers, a use after free fails these. And its
// clues as the player reads them: the paper's digits and the room's hints.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_harness.h"
#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "core/Scene.h"
#include "core/Viewmc.h"
#include "levels/level0/g0_r1.h"
#include "runtime/App.h"
#include "runtime/TextField.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

// The game on level 0's frame, in its room.
class Level0App : public LevelHarness {
public:
    Level0App() : LevelHarness(20, "mg0") {}

    rt::DisplayObject* view(const std::string& n) { return scene()->child(n); }
    rt::DisplayObject* inView(const std::string& v, const std::string& n) {
        auto* c = dynamic_cast<rt::Container*>(view(v));
        return c ? c->find(n, false) : nullptr;
    }
    // Opens a close-up from the room and lets its fade end.
    void enter(const std::string& trigger) {
        app->tap(inView("g0_r1", trigger));
        ticks(game::Scene::kFadeTicks + 2);
    }
};

TEST(Level0, KeyholeTapLeavesTheCloseUpWhoseHandlerSentIt) {
    Level0App g;
    g.enter("t_r1_doortop");
    ASSERT_EQ(g.scene()->currentLabel(), "r1-doortop");
    std::weak_ptr<rt::DisplayObject> lock = g.view("g0_r1_doortop")->self();
    g.hold("g0_doorkey");

    g.app->tap(g.inView("g0_r1_doortop", "area"));

    EXPECT_TRUE(lock.expired());  // freed once the tap was over, not during it
    EXPECT_EQ(g.scene()->currentLabel(), "r1");
    EXPECT_EQ(g.scene()->curRoom, "r1");
    EXPECT_TRUE(g.scene()->roomStack.empty());
    EXPECT_TRUE(g.bar()->item("g0_doorkey")->puton);
    // The room built under the fade opens the door once and keeps it open.
    auto* door = dynamic_cast<rt::MovieClip*>(g.inView("g0_r1", "door"));
    ASSERT_NE(door, nullptr);
    g.ticks(door->totalFrames() + 5);
    EXPECT_EQ(door->currentFrame(), door->totalFrames());
    EXPECT_FALSE(door->playing());
    EXPECT_EQ(g.root()->getData("g0.rooms.r1.open", false), true);
}

TEST(Level0, KeyholeWithoutTheKeyStaysInTheCloseUp) {
    Level0App g;
    g.enter("t_r1_doortop");
    g.app->tap(g.inView("g0_r1_doortop", "area"));
    g.ticks(3);
    EXPECT_EQ(g.scene()->currentLabel(), "r1-doortop");
    EXPECT_NE(g.view("g0_r1_doortop"), nullptr);
}

TEST(Level0, SpiderIsRemovedByItsOwnLastFrame) {
    Level0App g;
    g.hold("g0_torch");
    auto* room = dynamic_cast<game::level0::g0_r1*>(g.view("g0_r1"));
    ASSERT_NE(room, nullptr);
    std::weak_ptr<rt::DisplayObject> spider = room->child("spider")->self();
    int frames = dynamic_cast<rt::MovieClip*>(spider.lock().get())->totalFrames();

    g.app->tap(room->child("spider"));
    EXPECT_EQ(room->state(), "spider-leaving");
    EXPECT_FALSE(room->child("t_r1_zz")->visible);
    g.ticks(2);
    g.app->tap(room->child("spider"));  // on its way out: still a big spider
    auto* banner = g.root()->childAs<rt::Container>("msgmc");
    auto* msg = banner ? banner->childAs<rt::Container>("msg") : nullptr;
    auto* text = msg ? msg->childAs<rt::TextField>("msgtxt") : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(text->text, "It's a big spider.");
    EXPECT_EQ(room->state(), "spider-leaving");
    g.ticks(frames + 3);

    EXPECT_TRUE(spider.expired());
    EXPECT_EQ(room->child("spider"), nullptr);
    EXPECT_EQ(room->state(), "no-spider");
    EXPECT_TRUE(room->child("t_r1_zz")->visible);
    EXPECT_TRUE(g.bar()->item("g0_torch")->puton);
}

// The wheels start at 0, so a drawn code of four zeros is already set.
TEST(Level0, CodeOfZerosShowsTheBoxOpenOnItsFirstVisit) {
    Level0App g;
    g.root()->setData("g0.rooms.r1_box.number", nlohmann::json::array({0, 0, 0, 0}));
    g.enter("t_r1_box");
    auto* box = dynamic_cast<rt::MovieClip*>(g.view("g0_r1_box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentLabel(), "open");
    EXPECT_FALSE(box->child("n1")->mouseEnabled);
    EXPECT_FALSE(box->child("tip_nums")->visible);
}

// Leaving while something the view started is still under way: the view
// and what it started go together, and nothing calls into it afterwards.
TEST(Level0, LeavingMidwayStopsWhatTheViewStarted) {
    struct Case {
        const char* what;
        const char* trigger;  // "" for the room itself
        std::function<void(Level0App&)> start;
    };
    const Case cases[] = {
        {"spider leaving", "", [](Level0App& g) {
             g.hold("g0_torch");
             g.app->tap(g.inView("g0_r1", "spider"));
         }},
        {"box opening", "t_r1_box", [](Level0App& g) {
             nlohmann::json code = g.root()->getData("g0.rooms.r1_box.number", nullptr);
             for (int k = 1; k <= 4; ++k)
                 for (int n = 0; n < code[k - 1].get<int>(); ++n) g.app->tap(g.inView("g0_r1_box", "n" + std::to_string(k)));
         }},
        {"bolt turning", "t_r1_torch", [](Level0App& g) {
             g.hold("g0_coin");
             g.app->tap(g.inView("g0_r1_torch", "area"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level0App g;
        if (*c.trigger) g.enter(c.trigger);
        c.start(g);
        // Out to the room, or from the room into the box and back.
        if (*c.trigger) g.app->tap(g.scene()->child("a_down"));
        else g.enter("t_r1_box");
        g.ticks(40);
        if (!*c.trigger) g.app->tap(g.scene()->child("a_down"));
        g.ticks(20);
        EXPECT_EQ(g.scene()->currentLabel(), "r1");
    }
}

// The paper, enlarged and tapped, shows the four digits; set on the box's
// wheels they open it.
TEST(Level0Clues, ThePapersDigitsSetOnTheWheelsOpenTheBox) {
    Level0App g;
    g.hold("g0_paper");
    auto* viewer = g.root()->childAs<game::Viewmc>("viewmc");
    ASSERT_NE(viewer, nullptr);
    viewer->open("g0_paper");
    g.ticks(2);
    rt::DisplayObject* paper = g.root()->find("g0_paper_v", true);
    ASSERT_NE(paper, nullptr);
    g.app->tap(paper);
    auto* nums = dynamic_cast<rt::TextField*>(dynamic_cast<rt::Container*>(paper)->find("nums", true));
    ASSERT_NE(nums, nullptr);
    const std::string shown = nums->text;
    std::vector<std::string> digits;
    for (size_t from = 0; from <= shown.size(); from = shown.find(',', from) + 1) {
        digits.push_back(shown.substr(from, shown.find(',', from) - from));
        if (shown.find(',', from) == std::string::npos) break;
    }
    ASSERT_EQ(digits.size(), 4u) << shown;
    viewer->close();
    g.enter("t_r1_box");
    for (int k = 1; k <= 4; ++k) {
        std::string wheel = "n" + std::to_string(k);
        auto* text = dynamic_cast<rt::TextField*>(dynamic_cast<rt::Container*>(g.inView("g0_r1_box", wheel))->find("num", false));
        ASSERT_NE(text, nullptr);
        for (int taps = 0; taps < 10 && text->text != digits[k - 1]; ++taps) g.app->tap(g.inView("g0_r1_box", wheel));
        EXPECT_EQ(text->text, digits[k - 1]) << wheel;
    }
    g.ticks(10);
    EXPECT_EQ(dynamic_cast<rt::MovieClip*>(g.view("g0_r1_box"))->currentLabel(), "open");
}

// Each of the room's hint arrows points at the place of its step: the tip
// of the arrow lies on what is tapped next.
TEST(Level0Clues, EachRoomHintPointsAtWhereItsStepLies) {
    const std::pair<const char*, const char*> hints[] = {{"tip_paper", "t_r1_sz"},  {"tip_coin", "t_r1_box"},
                                                         {"tip_torch", "t_r1_torch"}, {"tip_doorkey", "t_r1_zz"},
                                                         {"tip_lock", "t_r1_doortop"}};
    Level0App g;
    for (auto [hint, target] : hints) {
        auto* arrow = dynamic_cast<rt::Container*>(g.inView("g0_r1", hint));
        ASSERT_NE(arrow, nullptr) << hint;
        rt::DisplayObject* pointer = arrow->find("pointer", false);
        rt::Rect art = pointer->bounds(pointer);
        rt::Point tip = pointer->localToGlobal({art.x + art.width / 2, art.y + art.height});
        rt::Rect on = g.inView("g0_r1", target)->bounds(nullptr);
        EXPECT_TRUE(tip.x >= on.x - 20 && tip.x <= on.x + on.width + 20 && tip.y >= on.y - 20 &&
                    tip.y <= on.y + on.height + 20)
            << hint << " points at " << tip.x << "," << tip.y << ", not at " << target;
    }
    // The spider's hint is a bubble just above it.
    rt::Rect bubble = g.inView("g0_r1", "tip_spider")->bounds(nullptr);
    rt::Rect spider = g.inView("g0_r1", "spider")->bounds(nullptr);
    EXPECT_LT(std::abs(bubble.y + bubble.height - spider.y), 40);
    EXPECT_TRUE(bubble.x < spider.x + spider.width && spider.x < bubble.x + bubble.width);
}

}  // namespace
