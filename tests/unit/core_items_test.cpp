// The inventory bar, its items and slots, the pick-up flight and the item
// viewer, on a small content of their own: level 0's frame with a scene
// holding three item pictures and a pebble, the bar with those three items
// and the viewer with their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "core/GameClasses.h"
#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "core/Viewmc.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/TextField.h"
#include "runtime/headless/HeadlessPlatform.h"
#include "core_harness.h"

namespace {

using game::ItemMc;

// Level 0's frame of the items' own small content.
struct Items : CoreHarness {
    // 1136 x 640 shows the vertical bar ("IPO"), 1024 x 768 the horizontal one ("IPA").
    explicit Items(int w = 1136, int h = 640) : CoreHarness(w, h, FIXTURES_DIR "/items/game.json") {
        // root() goes through the app, which exists only after start(), so the jump to the level
        // has to come second.
        start();
        root().goToFrame(20);
    }

    // These accessors dereference whatever the lookup finds, so they need level 0's frame on show
    // and a name that exists there.
    game::ItemsBar& bar() { return *root().itemsBar(); }
    ItemMc& item(const std::string& n) { return *bar().item(n); }
    rt::Container& scene() { return *root().childAs<rt::Container>("mg0"); }
    // Null once the picture has been taken out of the scene, which is how the tests tell a
    // completed pick-up from a refused one.
    rt::DisplayObject* picture(const std::string& n) { return scene().child(n); }
    game::Viewmc& viewer() { return *root().childAs<game::Viewmc>("viewmc"); }
    rt::MovieClip& itemsmc() { return *viewer().itemsmc(); }

    void pick(const std::string& n, const game::Message& m = {}) { bar().pickItem(*picture(n), m); }
    // One second is well beyond the coin's 245 ms flight, so the item has landed and taps work
    // again when this returns.
    void pickAndLand(const std::string& n) {
        pick(n);
        wait(1000);
    }
    // The point goes straight to tapAt and hitTest, so the box has to be in the coordinates those
    // two take; bounds without a reference object gives that.
    rt::Point centre(const rt::DisplayObject& o) {
        rt::Rect b = o.bounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tapItem(const std::string& n) { app->tapAt(centre(item(n))); }
    // Searching backwards from position 0 can match only at the very start of the name, so
    // "getitem_0" counts and "menu_click" does not.
    int pickSounds() {
        int k = 0;
        for (auto& p : platform.recording().plays()) k += p.cls.rfind("getitem_", 0) == 0;
        return k;
    }
    // Looks through the whole log, so a match says that the line is there, not which call wrote
    // it.
    bool traced(const std::string& part) {
        auto& log = app->traceLog();
        return std::any_of(log.begin(), log.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
    }
    // Joins the names of all items flagged as selected, so a second selection left behind shows up
    // as "a,b" and fails the comparison instead of hiding behind the first.
    std::string selectedName() {
        std::string out;
        for (ItemMc* it : bar().items())
            if (it->curState == 1) out += (out.empty() ? "" : ",") + it->name;
        return out;
    }
    // A store that was never written gives a null value, on which contains() is false, so a test
    // may ask for keys before anything was saved. Text that does not parse gives a discarded value
    // instead of an exception.
    nlohmann::json onDisk() {
        std::ifstream in(platform.dataDir() / "mylocalsave.json");
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    // A hidden banner reads as empty even when old text is still in its field, so a test that
    // expects a new message must first be sure that the last one is hidden.
    std::string banner() {
        auto* b = root().childAs<rt::Container>("msgmc");
        auto* m = b ? b->childAs<rt::Container>("msg") : nullptr;
        auto* t = m ? m->childAs<rt::TextField>("msgtxt") : nullptr;
        return b && b->visible && t ? t->text.get() : "";
    }
};

// An item's size in the vertical bar; in the horizontal one it is 128 x 128.
constexpr double kItemW = 112.3, kItemH = 112.6;

// ---- selection ----

TEST(Items, TapsSelectDeselectAndMoveTheSelection) {
    Items g;
    // pickItem2 hands an item over without a flight, so the bar takes taps straight away.
    for (const char* n : {"g0_coin", "g0_torch", "g0_paper"}) g.bar().pickItem2(n);
    struct Step {
        const char* tap;
        const char* selected;
    } steps[] = {
        {"g0_coin", "g0_coin"}, {"g0_coin", ""},  {"g0_torch", "g0_torch"},
        {"g0_coin", "g0_coin"}, {"g0_paper", "g0_paper"}, {"g0_paper", ""},
    };
    for (auto& s : steps) {
        g.wait(1000);  // apart, so no two taps make a double tap
        g.tapItem(s.tap);
        SCOPED_TRACE(std::string("tap ") + s.tap);
        EXPECT_EQ(g.selectedName(), s.selected);
        // No expected name means no selection, and then the frame, the zoom button and last_item
        // have to be off together.
        bool any = *s.selected != 0;
        EXPECT_EQ(g.bar().selframe()->visible, any);
        EXPECT_EQ(g.bar().zoomin()->visible, any);
        EXPECT_EQ(g.bar().last_item, any ? &g.item(s.selected) : nullptr);
        if (any) {
            EXPECT_EQ(g.root().vars.selected_item, s.selected);
        }
    }
    EXPECT_EQ(g.root().vars.selected_item, "g0_paper");  // a deselection leaves it
}

TEST(Items, FrameAndZoomButtonStandByTheSelectedItemInEitherMode) {
    struct Case {
        int w, h;
        double zx, zy;
    } cases[] = {{1136, 640, 5, 62}, {1024, 768, 80, 80}};
    for (auto& c : cases) {
        // The size picks the layout: 1136/640 = 1.775 lies above 1.6 and gives "IPO", 1024/768 =
        // 1.333 lies below 1.4 and gives "IPA".
        Items g(c.w, c.h);
        g.bar().pickItem2("g0_coin");
        g.bar().pickItem2("g0_torch");
        g.tapItem("g0_torch");
        ItemMc& t = g.item("g0_torch");
        EXPECT_EQ(g.bar().selframe()->x, t.x);
        EXPECT_EQ(g.bar().selframe()->y, t.y);
        EXPECT_NEAR(g.bar().selframe()->width(), t.width(), 1e-9);
        EXPECT_NEAR(g.bar().selframe()->height(), t.height(), 1e-9);
        // The torch is in slot 2, so the button stands at (0 + 5, 112 + 62) = (5, 174) in the
        // vertical bar and at (-896 + 80, 640 + 80) = (-816, 720) in the horizontal one.
        EXPECT_EQ(g.bar().zoomin()->x, t.x + c.zx);
        EXPECT_EQ(g.bar().zoomin()->y, t.y + c.zy);
    }
}

TEST(Items, DoubleTapOpensTheViewerAndCountsItsFirstTapAsATap) {
    Items g;
    g.bar().pickItem2("g0_coin");
    g.bar().pickItem2("g0_torch");
    g.tapItem("g0_torch");
    g.wait(1000);
    // On an item not selected: the first tap selects it.
    g.tapItem("g0_coin");
    // 100 ms is close enough to pair the taps. The second one opens the viewer and does not toggle
    // the selection again, so the flag stays as the first tap left it.
    g.wait(100);
    g.tapItem("g0_coin");
    EXPECT_TRUE(g.viewer().visible);
    EXPECT_EQ(g.itemsmc().currentLabel(), "g0_coin");
    EXPECT_EQ(g.selectedName(), "g0_coin");
    g.viewer().close();
    g.wait(1000);
    // On the selected item: the first tap deselects it.
    g.tapItem("g0_coin");
    g.wait(100);
    g.tapItem("g0_coin");
    EXPECT_TRUE(g.viewer().visible);
    // The viewer shows the item that was tapped, although the first tap has just taken its
    // selection away.
    EXPECT_EQ(g.itemsmc().currentLabel(), "g0_coin");
    EXPECT_EQ(g.selectedName(), "");
}

// ---- the viewer ----

TEST(Items, ZoomButtonOpensTheLastSelectedItemAndCloseEmptiesTheViewer) {
    Items g;
    EXPECT_FALSE(g.viewer().visible);
    EXPECT_EQ(g.itemsmc().currentFrame(), 1);
    g.bar().pickItem2("g0_coin");
    g.bar().pickItem2("g0_torch");
    g.tapItem("g0_coin");
    g.wait(1000);
    // Moves the selection from coin to torch, so the button has to follow the latest selection and
    // not the first.
    g.tapItem("g0_torch");
    g.app->tapAt(g.centre(*g.bar().zoomin()));
    EXPECT_TRUE(g.viewer().visible);
    EXPECT_EQ(g.itemsmc().currentLabel(), "g0_torch");
    // The clip has to stand still on the item's frame; if it ran on, it would show the other
    // items' pictures one after another.
    EXPECT_FALSE(g.itemsmc().playing());
    EXPECT_TRUE(g.traced("当前选择g0_torch"));

    g.app->tapAt(g.centre(*g.viewer().closebtn()));
    EXPECT_FALSE(g.viewer().visible);
    EXPECT_EQ(g.itemsmc().currentFrame(), 1);
    EXPECT_EQ(g.selectedName(), "g0_torch");  // closing changes no flag
}

TEST(Items, OpenViewerKeepsTheSceneFromTapsButNotTheBar) {
    Items g;
    g.bar().pickItem2("g0_coin");
    g.bar().pickItem2("g0_torch");
    g.tapItem("g0_coin");
    g.app->tapAt(g.centre(*g.bar().zoomin()));
    ASSERT_TRUE(g.viewer().visible);

    for (const char* n : {"g0_paper", "pebble"}) {
        // The hit may be any object inside the viewer, so the loop climbs the parents until it
        // meets the viewer itself. Ending at null means that the tap would have reached the scene.
        rt::DisplayObject* o = g.app->stage().hitTest(g.centre(*g.picture(n))).object;
        while (o && o != &g.viewer()) o = o->parent();
        EXPECT_EQ(o, &g.viewer()) << n;
    }
    g.wait(1000);
    g.tapItem("g0_torch");  // the bar lies beside the backdrop
    EXPECT_EQ(g.selectedName(), "g0_torch");
    EXPECT_EQ(g.itemsmc().currentLabel(), "g0_coin");  // the viewer goes on showing its item
}

TEST(Items, ViewerRefusesAnItemWithoutAFrame) {
    Items g;
    // The viewer finds its picture by a frame label equal to the item's name, so a name without
    // such a frame has to be refused before anything is shown.
    g.viewer().open("g9_nothing");
    EXPECT_FALSE(g.viewer().visible);
    EXPECT_TRUE(g.traced("no viewer frame for 'g9_nothing'"));
}

// ---- slots ----

TEST(Items, SlotPositionsInBothModes) {
    // Places follow from the slot number: x = -1024 + 128 * (slot - 1) in the horizontal bar, so
    // slot 12 gives -1024 + 1408 = 384, and y = 112 * (slot - 1) in the vertical one, so slot 12
    // gives 1232.
    struct Case {
        int w, h, slot;
        double x, y;
    } cases[] = {
        {1024, 768, 1, -1024, 640}, {1024, 768, 2, -896, 640}, {1024, 768, 12, 384, 640},
        {1136, 640, 1, 0, 0},       {1136, 640, 2, 0, 112},    {1136, 640, 12, 0, 1232},
    };
    for (auto& c : cases) {
        Items g(c.w, c.h);
        // With every other slot taken, the one under test is the only one that can be handed out.
        g.root().myArray.fill(1);
        g.root().myArray[c.slot - 1] = 0;
        game::SlotRecord r = g.root().get_emptyitem();
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(r.place_i, c.slot);
        EXPECT_EQ(r.item_x, c.x);
        EXPECT_EQ(r.item_y, c.y);
        // Asking for a slot also takes it, so a caller that asks and then gives up would lose one.
        // Slots count from 1 and sit at index place_i - 1, which leaves 0 free to mean that none
        // was found.
        EXPECT_EQ(g.root().myArray[c.slot - 1], 1);
        EXPECT_EQ(g.root().get_emptyitem().place_i, 0);  // all twelve taken now
    }
}

TEST(Items, FirstPickUpLandsInSlotOneSizedForTheMode) {
    struct Case {
        int w, h;
        double x, y, width, height;
    } cases[] = {{1024, 768, -1024, 640, 128, 128}, {1136, 640, 0, 0, kItemW, kItemH}};
    for (auto& c : cases) {
        Items g(c.w, c.h);
        g.pickAndLand("g0_coin");
        ItemMc& it = g.item("g0_coin");
        SCOPED_TRACE(c.w);
        EXPECT_EQ(it.itembar_i, 1);
        EXPECT_TRUE(it.visible);
        EXPECT_EQ(it.finds, 1);
        EXPECT_DOUBLE_EQ(it.x, c.x);
        EXPECT_DOUBLE_EQ(it.y, c.y);
        EXPECT_NEAR(it.width(), c.width, 1e-9);
        EXPECT_NEAR(it.height(), c.height, 1e-9);
        EXPECT_EQ(g.picture("g0_coin"), nullptr);  // taken out of the view
    }
}

TEST(Items, UseFreesItsSlotForTheNextPickUp) {
    Items g;
    g.bar().pickItem2("g0_coin");
    g.bar().pickItem2("g0_torch");
    g.pickAndLand("g0_paper");
    EXPECT_EQ(g.item("g0_paper").itembar_i, 3);
    // The torch holds slot 2, between coin and paper. Its use leaves a gap, and the next pick-up
    // has to fill that gap instead of taking slot 4.
    g.bar().useItem("g0_torch");
    EXPECT_EQ(g.root().myArray[1], 0);
    EXPECT_TRUE(g.item("g0_torch").puton);
    EXPECT_FALSE(g.item("g0_torch").visible);

    g.pickAndLand("g0_torch");  // found again after its use: a new slot, puton stays
    EXPECT_EQ(g.item("g0_torch").itembar_i, 2);
    EXPECT_TRUE(g.item("g0_torch").puton);
    EXPECT_EQ(g.item("g0_torch").y, 112);
}

TEST(Items, UseFreesOnlyTheSlotTheItemStillHolds) {
    Items g;
    g.bar().pickItem2("g0_coin");
    g.bar().useItem("g0_coin");
    g.bar().pickItem2("g0_torch");  // now in the coin's old slot
    ASSERT_EQ(g.item("g0_torch").itembar_i, 1);
    g.bar().useItem("g0_coin");   // a second use
    g.bar().useItem("g0_paper");  // never found: slot 0
    // Slot 1 belongs to the torch now; clearing its mark here would let the next find land on top
    // of it. Slot number 0 has no entry at all, because the index is the number minus 1.
    EXPECT_EQ(g.root().myArray[0], 1);
    EXPECT_TRUE(g.item("g0_torch").visible);
}

TEST(Items, PickUpOfAnItemStillInTheBarKeepsItsSlot) {
    Items g;
    g.bar().pickItem2("g0_coin");
    g.bar().pickItem2("g0_torch");
    g.pickAndLand("g0_coin");
    EXPECT_EQ(g.item("g0_coin").itembar_i, 1);
    g.bar().pickItem2("g0_torch");
    EXPECT_EQ(g.item("g0_torch").itembar_i, 2);
    // Two items, two marks: a repeated pick-up that took a fresh slot would leave a third mark
    // that no item holds.
    EXPECT_EQ(std::count(g.root().myArray.begin(), g.root().myArray.end(), 1), 2);
}

TEST(Items, PickUpWithAllSlotsTakenChangesNothing) {
    Items g;
    // Setting the marks is enough to make the bar full, because the search for a free slot goes by
    // this array and not by the items on show.
    g.root().myArray.fill(1);
    int score = g.root().scr;
    g.pick("g0_coin");
    // The second of three ways into the bar, next to pickItem and pickItem2; each has to refuse
    // before it touches picture, item, score or store.
    g.root().MV_this(*g.picture("g0_torch"), g.item("g0_torch"));
    g.bar().pickItem2("g0_paper");
    for (const char* n : {"g0_coin", "g0_torch", "g0_paper"}) {
        SCOPED_TRACE(n);
        EXPECT_NE(g.picture(n), nullptr);
        EXPECT_FALSE(g.item(n).visible);
        EXPECT_EQ(g.item(n).finds, 0);
        EXPECT_EQ(g.item(n).itembar_i, 0);
        EXPECT_TRUE(g.traced(std::string("no free slot for ") + n));
    }
    EXPECT_EQ(g.root().scr, score);
    EXPECT_EQ(g.pickSounds(), 0);
    // Taps are blocked for a flight and released by its landing, so a block set before the refusal
    // would never be lifted.
    EXPECT_TRUE(g.root().mouseChildren);
    EXPECT_FALSE(g.onDisk().contains("g0_coin_i"));
}

TEST(Items, PickUpOfAPictureThatIsNoItemChangesNothing) {
    Items g;
    g.wait(5000);  // a find now would be worth a bonus
    g.bar().pickItem(*g.picture("pebble"), "You get a pebble.");
    EXPECT_EQ(g.root().scr, 0);
    EXPECT_EQ(g.banner(), "");
    EXPECT_EQ(g.pickSounds(), 0);
    EXPECT_NE(g.picture("pebble"), nullptr);
    // The name and the text are joined without a space in the log, so the searched text has none
    // either.
    EXPECT_TRUE(g.traced("pebbleis not in itembar"));
}

// ---- the flight ----

TEST(Items, FlightTakesTimeByDistanceAndBlocksTapsUntilItLands) {
    Items g;
    // The coin lies 700 px left of the item's place in the bar.
    g.wait(3000);
    g.pick("g0_coin");
    ItemMc& coin = g.item("g0_coin");
    EXPECT_EQ(g.root().scr, 3000);
    EXPECT_EQ(g.pickSounds(), 1);
    EXPECT_EQ(g.root().trail().ps_frames, 6);
    EXPECT_FALSE(g.root().mouseChildren);
    EXPECT_DOUBLE_EQ(coin.x, -700);  // starts where the picture lay

    double tick = g.app->tickMs();
    // Ends one tick before the 245 ms that the 700 px flight takes, and the next wait ends one
    // tick after them, which pins the landing down to a tick on either side.
    g.wait(245 - tick);
    EXPECT_FALSE(g.root().mouseChildren);
    EXPECT_LT(coin.x, 0);
    EXPECT_GT(coin.x, -700);
    g.wait(2 * tick);
    EXPECT_TRUE(g.root().mouseChildren);
    EXPECT_EQ(coin.x, 0);
    // The landing also settles the stacking: the zoom button has to be on top to be seen and
    // tapped, with the landed item two places below it.
    EXPECT_EQ(g.bar().childAt(g.bar().numChildren() - 1), g.bar().zoomin());
    EXPECT_EQ(g.bar().childAt(g.bar().numChildren() - 3), &coin);
}

TEST(Items, TapsDuringTheFlightDoNothing) {
    Items g;
    g.root().allowEffect = false;  // the fading sparkles' layer takes taps of its own for a while
    // Gives the tap a target in the bar that would be selected if taps were not blocked.
    g.bar().pickItem2("g0_torch");
    g.pick("g0_coin");
    g.tapItem("g0_torch");
    EXPECT_EQ(g.selectedName(), "");
    g.wait(1000);
    g.tapItem("g0_torch");
    EXPECT_EQ(g.selectedName(), "g0_torch");
}

TEST(Items, LeavingTheLevelMidFlightStillUnblocksTaps) {
    Items g;
    g.pick("g0_coin");
    g.root().goToFrame(2);
    g.wait(1000);
    // The block covers the whole root, so one that outlived its level would leave the next screen
    // dead to taps.
    EXPECT_TRUE(g.root().mouseChildren);
}

TEST(Items, FlightRecordsSlotAndFindInTheProgressStore) {
    Items g;
    g.bar().pickItem2("g0_torch");
    g.pick("g0_coin");
    // Read without waiting first: slot and find are written as the flight starts, so they are on
    // disk even if the game closes before the landing.
    nlohmann::json saved = g.onDisk();
    // The coin gets slot 2 because the torch already holds slot 1, although the torch's own slot
    // was not stored.
    EXPECT_EQ(saved["g0_coin_i"], 2);
    EXPECT_EQ(saved["g0_coin_finds"], 1);
    EXPECT_FALSE(saved.contains("g0_torch_i"));
}

TEST(Items, NoTrailWhenEffectsAreOff) {
    Items g;
    g.root().allowEffect = false;
    g.pick("g0_coin");
    EXPECT_FALSE(g.root().trail().emitting());
    g.wait(1000);
    // Only the sparkles depend on allowEffect; the flight runs and lands as before.
    EXPECT_EQ(g.item("g0_coin").x, 0);
}

TEST(Items, PickItem2HandsOverWithoutScoreSoundStoreOrBlock) {
    Items g;
    // pickItem scores 3000 for a find after 3000 ms, so a score given by mistake would show after
    // this wait.
    g.wait(5000);
    g.bar().pickItem2("g0_paper", "You get a piece of paper.");
    ItemMc& p = g.item("g0_paper");
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(p.finds, 1);
    EXPECT_EQ(p.itembar_i, 1);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(g.root().scr, 0);
    EXPECT_EQ(g.pickSounds(), 0);
    EXPECT_TRUE(g.root().mouseChildren);
    EXPECT_FALSE(g.onDisk().contains("g0_paper_i"));
    EXPECT_EQ(g.banner(), "You get a piece of paper.");
}

TEST(Items, MessagesOfPickUpsAndUses) {
    // A known key shows the text stored for it and other words show as they are. A message that
    // yields no text leaves the banner empty but must not stop the pick-up or the use.
    struct Case {
        game::Message msg;
        const char* shown;
    } cases[] = {
        {{}, ""},
        {"", ""},
        {0, ""},
        {"g8_r1_guijia_01", ""},  // a key whose text is null
        {"g0_r1_box_01", "You get a golden coin."},
        {"Well done.", "Well done."},
    };
    for (auto& c : cases) {
        Items g;
        SCOPED_TRACE(c.msg.text());
        g.pick("g0_coin", c.msg);
        EXPECT_EQ(g.banner(), c.shown);
        EXPECT_EQ(g.item("g0_coin").itembar_i, 1);  // the pick-up goes on
        EXPECT_EQ(g.onDisk()["g0_coin_finds"], 1);
        g.wait(1000);
        // Hides the pick-up's banner, so that the same text read after the use can only come from
        // the use.
        g.root().childAs<rt::Container>("msgmc")->visible = false;
        g.bar().useItem("g0_coin", c.msg);
        EXPECT_EQ(g.banner(), c.shown);
    }
}

// ---- uses and level starts ----

TEST(Items, UsingAnotherItemHidesFrameAndZoomButButKeepsTheSelection) {
    Items g;
    g.bar().pickItem2("g0_coin");
    g.bar().pickItem2("g0_torch");
    g.tapItem("g0_coin");
    g.bar().useItem("g0_torch");
    EXPECT_FALSE(g.bar().selframe()->visible);
    EXPECT_FALSE(g.bar().zoomin()->visible);
    EXPECT_EQ(g.item("g0_coin").curState, 1);
    g.wait(1000);
    // The coin still counts as selected although no frame shows it, so this tap deselects it.
    g.tapItem("g0_coin");
    EXPECT_EQ(g.selectedName(), "");
}

TEST(Items, UseOfANameNotInTheBarChangesNothing) {
    Items g;
    g.bar().pickItem2("g0_coin");
    g.tapItem("g0_coin");
    // The name has to be turned away before the frame is hidden, since using a real item hides it
    // even when another one is selected.
    g.bar().useItem("g9_nothing");
    EXPECT_TRUE(g.traced("g9_nothingis not in itembar"));
    EXPECT_TRUE(g.bar().selframe()->visible);
    EXPECT_EQ(g.root().myArray[0], 1);
}

TEST(Items, LevelStartResetsItemsSlotsAndSelection) {
    Items g;
    g.bar().pickItem2("g0_coin");
    g.pickAndLand("g0_torch");
    g.bar().useItem("g0_torch");
    g.tapItem("g0_coin");
    // Called directly, without leaving the frame, so only the reset itself can have cleared the
    // state built up above.
    g.root().main_init();
    for (ItemMc* it : g.bar().items()) {
        SCOPED_TRACE(it->name);
        EXPECT_FALSE(it->visible);
        EXPECT_EQ(it->finds, 0);
        EXPECT_FALSE(it->puton);
        EXPECT_EQ(it->curState, 0);
        EXPECT_EQ(it->itembg()->alpha, 0);
    }
    EXPECT_EQ(g.bar().last_item, nullptr);
    EXPECT_FALSE(g.bar().selframe()->visible);
    EXPECT_FALSE(g.bar().zoomin()->visible);
    EXPECT_EQ(std::count(g.root().myArray.begin(), g.root().myArray.end(), 0), 12);
    EXPECT_FALSE(g.traced("错误的大小"));
}

TEST(Items, BarChoosesItsLayoutAndFitsTheLevelWithBorders) {
    Items wide(1136, 640), narrow(1024, 768);
    // Frame 1 of the bar is the vertical layout, frame 2 the horizontal one.
    EXPECT_EQ(wide.bar().currentFrame(), 1);
    EXPECT_EQ(narrow.bar().currentFrame(), 2);
    // With the bar on show the root fits instead of filling, so borders appear but nothing is cut
    // off.
    EXPECT_FALSE(wide.root().resizeSwell);
    EXPECT_FALSE(wide.bar().playing());
}

TEST(Items, ResizeAcrossTheModesMovesTheBarAndItsItems) {
    Items g(1136, 640);
    g.bar().pickItem2("g0_coin");
    g.bar().pickItem2("g0_torch");
    g.bar().useItem("g0_coin");
    g.tapItem("g0_torch");
    g.app->resize(1024, 768);
    ItemMc& t = g.item("g0_torch");
    EXPECT_EQ(g.bar().currentFrame(), 2);
    // The torch keeps slot 2 through the switch: (0, 112) becomes (-1024 + 128, 640) = (-896,
    // 640), and the way back has to restore the old place and size exactly.
    EXPECT_EQ(t.x, -896);
    EXPECT_EQ(t.y, 640);
    EXPECT_NEAR(t.width(), 128, 1e-9);
    EXPECT_EQ(g.bar().zoomin()->x, -896 + 80);
    // The selection frame took its size from the item when it was tapped, so it has to be sized
    // again together with the item.
    EXPECT_NEAR(g.bar().selframe()->width(), 128, 1e-9);
    EXPECT_EQ(g.item("g0_coin").y, 0);  // a used item stays where it was

    g.app->resize(1136, 640);
    EXPECT_EQ(g.bar().currentFrame(), 1);
    EXPECT_EQ(t.x, 0);
    EXPECT_EQ(t.y, 112);
    EXPECT_NEAR(t.width(), kItemW, 1e-9);
    EXPECT_NEAR(g.bar().selframe()->width(), kItemW, 1e-9);
}

TEST(Items, ResizeDuringTheFlightLandsInTheNewLayout) {
    Items g(1136, 640);
    g.pick("g0_coin");
    // The flight set out for slot 1 of the vertical bar at (0, 0). That slot now lies at (-1024,
    // 640), so the landing has to use the current layout, not the target chosen at the start.
    g.app->resize(1024, 768);
    g.wait(1000);
    EXPECT_EQ(g.item("g0_coin").x, -1024);
    EXPECT_EQ(g.item("g0_coin").y, 640);
}

}  // namespace
