// The level list on root frame 3, run on the game's own content.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

#include "levels/Levels.h"
#include "core/MainGame.h"
#include "core/levelthumb_fen.h"
#include "core/mc_changelang.h"
#include "core/mc_levels.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/TextField.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {
using nlohmann::json;

// Loaded on first use and shared by every ListApp as const, so building a new app per test does
// not parse the content again.
const std::shared_ptr<const rt::Content>& gameContent() {
    static const auto c = std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json"));
    return c;
}

// The game from a given progress store, shown on the level list.
class ListApp {
public:
    // The order matters: the language is set before the app exists, the classes are registered
    // before the app takes the registry, and the saved values go into the store before frame 3
    // builds the list, which reads them while building.
    explicit ListApp(const json& saved = json::object(), const std::string& language = "en") {
        platform.deviceFacts().language = language;
        game::registerGame(registry, catalog);
        app = std::make_unique<rt::App>(platform, gameContent(), registry);
        for (auto& [k, v] : saved.items()) app->store("mylocalsave").set(k, v);
        app->start();
        root()->goToFrame(3);
    }

    // These lookups walk down from the stage on each call instead of caching pointers, so they
    // follow the root when it changes frame.
    game::MainGame* root() { return game::MainGame::of(app->stage()); }
    game::mc_levels* list() { return root()->childAs<game::mc_levels>("mc_levels"); }
    rt::MovieClip* strip() { return list()->childAs<rt::MovieClip>("lvs"); }
    rt::MovieClip* thumb(int n) { return strip()->childAs<rt::MovieClip>("c" + std::to_string(n)); }
    rt::LocalStore& store() { return app->store("mylocalsave"); }

    // A real tap at the object's centre, through hit-testing.
    void tap(rt::DisplayObject* o) {
        // The centre is taken from where the object stands now, so a thumbnail on a moving strip
        // is tapped at its current place.
        rt::Rect b = o->bounds(nullptr);
        app->tapAt({b.x + b.width / 2, b.y + b.height / 2});
    }
    void tapButton(const std::string& name) { tap(list()->child(name)); }
    // The extra half millisecond puts the target just past the last tick, so rounding in the
    // product cannot leave it out.
    void ticks(int n) { app->advanceTo(app->now() + n * app->tickMs() + 0.5); }

    // Sounds played since the last call.
    std::vector<std::string> sounds() {
        // Reading also consumes: seen_ moves to the end of the recording. Tests call this once and
        // drop the result to discard earlier sounds before the action they check.
        std::vector<std::string> out;
        auto& plays = platform.recording().plays();
        for (; seen_ < plays.size(); ++seen_) out.push_back(plays[seen_].cls);
        return out;
    }

    // Members are destroyed in reverse order, so app goes first, while the platform and registry
    // it was built with still exist.
    rt::headless::HeadlessPlatform platform;
    game::LevelCatalog catalog;  // outlives the app built on it
    rt::ClassRegistry registry;
    std::unique_ptr<rt::App> app;

private:
    size_t seen_ = 0;
};

using Sounds = std::vector<std::string>;

// The mark is raw JSON so that a case can store a wrong type, and nullopt means the key is absent.
// stripX follows from scroll as 110 - 330 * scroll, so scroll 3 gives -880.
struct BuildCase {
    const char* name;
    std::optional<json> mark;
    std::set<int> open;       // thumbnails on their unlocked frame
    std::set<int> done;       // thumbnails whose marker is hidden
    int scroll;
    double stripX;
};

class ListBuild : public testing::TestWithParam<BuildCase> {};

TEST_P(ListBuild, UnlocksMarksAndScrollsFromTheStoredMark) {
    const BuildCase& c = GetParam();
    ListApp a(c.mark ? json{{"level_ok", *c.mark}} : json::object());
    ASSERT_NE(a.list(), nullptr);
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE("c" + std::to_string(n));
        // Frame 2 of a thumbnail is its unlocked picture and frame 1 the locked one. It must also
        // be stopped there, or it would run on to the other picture.
        EXPECT_EQ(a.thumb(n)->currentFrame(), c.open.count(n) ? 2 : 1);
        EXPECT_FALSE(a.thumb(n)->playing());
        EXPECT_EQ(a.thumb(n)->child("isescape")->visible, !c.done.count(n));
    }
    EXPECT_EQ(a.list()->scroll_i, c.scroll);
    EXPECT_DOUBLE_EQ(a.strip()->x, c.stripX);
}

// A mark m opens thumbnails up to m + 1 and marks those up to m as done, both ending at c10, while
// the built scroll position stops at 8. Mark 3 therefore opens c0 to c4, finishes c0 to c3 and
// scrolls to 3. No mark and mark 0 open the same two thumbnails and differ only in whether c0 is
// done.
INSTANTIATE_TEST_SUITE_P(
    Marks, ListBuild,
    testing::Values(BuildCase{"none", std::nullopt, {0, 1}, {}, 0, 110},
                    BuildCase{"zero", json(0), {0, 1}, {0}, 0, 110},
                    BuildCase{"three", json(3), {0, 1, 2, 3, 4}, {0, 1, 2, 3}, 3, -880},
                    BuildCase{"ten", json(10), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8,
                              110 - 330 * 8},
                    // Finishing level 0 again keeps raising the mark past 10.
                    BuildCase{"beyond_ten", json(14), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8,
                              110 - 330 * 8},
                    BuildCase{"not_a_number", json("3"), {0, 1}, {}, 0, 110},
                    // Hand-edited extremes: a negative mark is no mark, a huge one opens all.
                    BuildCase{"negative", json(-1), {0, 1}, {}, 0, 110},
                    BuildCase{"int_min", json(-2147483648LL), {0, 1}, {}, 0, 110},
                    BuildCase{"int_max", json(2147483647), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8,
                              110 - 330 * 8}),
    [](const auto& info) { return std::string(info.param.name); });

// frameI is the root's frame_i expected after a level opens. It is not compared when the tap is
// refused, because the test returns before that check.
struct PickCase {
    const char* name;
    std::optional<int> mark;
    int tapped;
    int frame;  // root frame after the tap; 3 when nothing happens
    int frameI;
};

class ListPick : public testing::TestWithParam<PickCase> {};

TEST_P(ListPick, OpensOnlyUnlockedLevels) {
    const PickCase& c = GetParam();
    ListApp a(c.mark ? json{{"level_ok", *c.mark}} : json::object());
    a.sounds();
    a.tap(a.thumb(c.tapped));
    EXPECT_EQ(a.root()->currentFrame(), c.frame);
    if (c.frame == 3) {
        EXPECT_EQ(a.sounds(), Sounds{});
        // A refused tap must leave no trace: the root stays on the list, nothing sounds and no
        // current level is stored.
        EXPECT_FALSE(a.store().has("curlevel"));
        return;
    }
    // Only the first sound is checked, since the opened level may play its own afterwards.
    EXPECT_EQ(a.sounds().front(), "menu_click");
    EXPECT_EQ(a.root()->frame_i, c.frameI);
    // The stored level is checked only for cases with a mark of 0 or more. The cases with no mark
    // or a negative one make no claim about it.
    if (c.mark && *c.mark >= 0) {
        EXPECT_EQ(a.store().get("curlevel"), json(c.tapped));
        EXPECT_EQ(a.root()->curlevel, c.tapped);
        // A second store opened on the same directory reads what was saved there, so a value held
        // only in the app's memory would not pass.
        rt::LocalStore disk(a.platform.dataDir(), "mylocalsave");
        EXPECT_EQ(disk.get("curlevel"), json(c.tapped));
    }
}

// Levels 1 to 10 sit on root frames 10 to 19, with frame_i equal to the level: c4 opens frame 13
// with 4. Level 0 is the exception, on frame 20 with frame_i 11.
INSTANTIATE_TEST_SUITE_P(Taps, ListPick,
                         testing::Values(PickCase{"none_c1", std::nullopt, 1, 10, 1},
                                         PickCase{"none_c0", std::nullopt, 0, 20, 11},
                                         PickCase{"none_c2", std::nullopt, 2, 3, 1},
                                         PickCase{"zero_c1", 0, 1, 10, 1},
                                         PickCase{"zero_c2", 0, 2, 3, 1},
                                         PickCase{"three_c4", 3, 4, 13, 4},
                                         PickCase{"three_c5", 3, 5, 3, 1},
                                         PickCase{"three_c3", 3, 3, 12, 3},
                                         PickCase{"negative_c1", -1, 1, 10, 1},
                                         PickCase{"negative_c2", -1, 2, 3, 1},
                                         PickCase{"int_max_c10", 2147483647, 10, 19, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListScroll, ArrowMovesOneStepInEightTicksAndBlocksTapsMeanwhile) {
    ListApp a;
    a.sounds();
    a.tapButton("arr_right");
    // The index changes at once, while the strip needs eight ticks to follow. Code that reads
    // scroll_i during a scroll sees the target, not the drawn position.
    EXPECT_EQ(a.list()->scroll_i, 1);
    EXPECT_EQ(a.sounds(), Sounds{"lvslide"});
    EXPECT_FALSE(a.app->stage().mouseChildren);
    a.ticks(4);
    a.tapButton("arr_right");  // blocked: the first scroll is still running
    a.tap(a.thumb(1));
    EXPECT_EQ(a.list()->scroll_i, 1);
    EXPECT_EQ(a.root()->currentFrame(), 3);
    EXPECT_EQ(a.sounds(), Sounds{});
    // Halfway through, only the range between start and end is checked, so the exact curve of the
    // movement is left open.
    EXPECT_GT(a.strip()->x, -220);
    EXPECT_LT(a.strip()->x, 110);
    a.ticks(4);
    EXPECT_DOUBLE_EQ(a.strip()->x, -220);
    EXPECT_TRUE(a.app->stage().mouseChildren);
    a.tapButton("arr_left");
    a.ticks(8);
    EXPECT_EQ(a.list()->scroll_i, 0);
    EXPECT_DOUBLE_EQ(a.strip()->x, 110);
}

// A list is built at a position from 0 to 8, but the arrows reach from -1 to 9. Both arrows are
// therefore bright on a fresh list, and one dims only after a further step to its end.
TEST(ListScroll, ArrowsDimAtTheirEndAndStandBesideTheCards) {
    struct Case {
        const char* name;
        std::optional<int> mark;
        std::string taps;  // arrow taps from the built position: L left, R right
        int scroll;
        bool left, right;
    } cases[] = {{"built without a mark", std::nullopt, "", 0, true, true},
                 {"at the left end", std::nullopt, "L", -1, false, true},
                 {"back from the left end", std::nullopt, "LR", 0, true, true},
                 {"built on the mark 10", 10, "", 8, true, true},
                 {"at the right end", 10, "R", 9, true, false},
                 {"back from the right end", 10, "RL", 8, true, true}};
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    auto overlap = [](const rt::Rect& a, const rt::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListApp a(c.mark ? json{{"level_ok", *c.mark}} : json::object());
        for (char t : c.taps) {
            a.tapButton(t == 'L' ? "arr_left" : "arr_right");
            // Each scroll has to finish before the next tap, because taps are blocked while an
            // arrow scroll runs.
            a.ticks(8);
        }
        EXPECT_EQ(a.list()->scroll_i, c.scroll);
        const double spent = game::mc_levels::kSpentArrowAlpha;
        EXPECT_EQ(a.list()->child("arr_left")->alpha, c.left ? 1 : spent);
        EXPECT_EQ(a.list()->child("arr_right")->alpha, c.right ? 1 : spent);
        for (const char* arrow : {"arr_left", "arr_right"}) {
            rt::Rect ab = a.list()->child(arrow)->bounds(nullptr);
            // Every thumbnail is tested at every scroll position in the table, so whichever cards
            // are beside the arrows at that moment are covered.
            for (int n = 0; n <= 10; ++n)
                EXPECT_FALSE(overlap(ab, a.thumb(n)->bounds(nullptr))) << arrow << " over c" << n;
        }
    }
}

TEST(ListScroll, ArrowsStopAtBothEndsWithoutASound) {
    ListApp low;
    low.tapButton("arr_left");
    low.ticks(8);
    EXPECT_EQ(low.list()->scroll_i, -1);
    low.sounds();
    low.tapButton("arr_left");
    low.ticks(8);
    EXPECT_EQ(low.list()->scroll_i, -1);
    // At index -1 the strip stands one step right of its start: 110 + 330 = 440. The refused
    // second tap must leave it there.
    EXPECT_DOUBLE_EQ(low.strip()->x, 440);
    EXPECT_EQ(low.sounds(), Sounds{});
    // A refused arrow tap must not leave the stage blocked, as no scroll would follow to release
    // it.
    EXPECT_TRUE(low.app->stage().mouseChildren);

    ListApp high(json{{"level_ok", 10}});
    high.tapButton("arr_right");
    high.ticks(8);
    EXPECT_EQ(high.list()->scroll_i, 9);
    high.sounds();
    // The limit holds for swipes as well as arrows: both are tried at index 9, and neither may
    // move the strip or play a sound.
    high.app->swipe(-1);
    high.tapButton("arr_right");
    high.ticks(8);
    EXPECT_EQ(high.list()->scroll_i, 9);
    EXPECT_DOUBLE_EQ(high.strip()->x, 110 - 330 * 9);
    EXPECT_EQ(high.sounds(), Sounds{});
}

TEST(ListScroll, SwipesScrollWithoutBlockingAndCanLeaveTheGrid) {
    ListApp a;
    a.sounds();
    a.app->swipe(-1);  // to the left: the next thumbnails
    EXPECT_EQ(a.list()->scroll_i, 1);
    // Unlike an arrow, a swipe leaves taps enabled while the strip moves.
    EXPECT_TRUE(a.app->stage().mouseChildren);
    a.ticks(8);
    EXPECT_DOUBLE_EQ(a.strip()->x, -220);
    a.app->swipe(+1);
    a.ticks(8);
    EXPECT_DOUBLE_EQ(a.strip()->x, 110);
    // A swipe without a direction does nothing, so the sounds below are those of the two real
    // swipes.
    a.app->swipe(0);
    EXPECT_EQ(a.sounds(), (Sounds{"lvslide", "lvslide"}));

    // A swipe in the middle of an arrow scroll starts from where the strip stands.
    a.tapButton("arr_right");
    a.ticks(3);
    double midway = a.strip()->x;
    a.app->swipe(-1);
    a.ticks(8);
    EXPECT_EQ(a.list()->scroll_i, 2);
    // The index counts both steps and reaches 2, but the strip moves one full step from where it
    // was interrupted. It ends short of the grid position for 2, which is 110 - 660 = -550, by the
    // part of the first step it had not yet covered.
    EXPECT_DOUBLE_EQ(a.strip()->x, midway - 330);
    EXPECT_NE(a.strip()->x, game::mc_levels::stripXAt(2));
    // The arrow scroll that had blocked taps was cut short by the swipe, so the block must still
    // be lifted by the end.
    EXPECT_TRUE(a.app->stage().mouseChildren);
}

// The arrow has just blocked the whole stage, not only the list. If leaving did not undo that, the
// title would ignore taps, and a swipe listener left on the stage would still act for a list that
// is gone.
TEST(ListLifetime, LeavingMidScrollFreesTheScreenAndTheSwipe) {
    ListApp a;
    a.tapButton("arr_right");
    a.app->key(rt::Key::Back);
    EXPECT_EQ(a.root()->currentFrame(), 2);
    EXPECT_TRUE(a.app->stage().mouseChildren);
    EXPECT_EQ(a.app->stage().listenerCount(rt::EventType::Swipe), 0);
    a.sounds();
    a.app->swipe(-1);
    // Ten ticks are more than the eight a scroll takes, so a leftover movement would have time to
    // show an effect.
    a.ticks(10);
    EXPECT_EQ(a.sounds(), Sounds{});
    EXPECT_EQ(a.root()->currentFrame(), 2);
}

TEST(ListButtons, DeleteLeavesZerosLocksEveryThumbnailAndKeepsLevelsZeroAndOne) {
    json scores = json::array({0, 725, 300, 0, 0, 0, 0, 0, 0, 0, 0});
    json times = json::array({0, 125, 90, 0, 0, 0, 0, 0, 0, 0, 0});
    // The store starts with results, a current level and an item key, so the test can tell values
    // that are reset from keys that are removed.
    ListApp a(json{{"level_ok", 1}, {"lv_scores", scores}, {"lv_usedtimes", times}, {"curlevel", 2}, {"g1_key1_i", 1}});
    a.sounds();
    a.tapButton("delsave");
    json zeros = json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    json expected = {{"level_ok", 0}, {"lv_scores", zeros}, {"lv_usedtimes", zeros}};
    // Comparing the whole store also proves that curlevel and g1_key1_i are gone, since one extra
    // key would make it differ.
    EXPECT_EQ(a.store().all(), expected);
    EXPECT_EQ(rt::LocalStore(a.platform.dataDir(), "mylocalsave").all(), expected);
    EXPECT_EQ(a.sounds(), Sounds{"flspass"});
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(a.thumb(n)->currentFrame(), 1) << "c" << n;
    // The labels read the store only when built.
    EXPECT_TRUE(a.thumb(1)->child("levelthumb_fen")->visible);

    // The stored mark is now 0, which allows levels 0 and 1. The tap on c1 opens its level
    // although the thumbnail shows its locked frame, so the picture does not decide what a tap may
    // do.
    a.tap(a.thumb(2));
    EXPECT_EQ(a.root()->currentFrame(), 3);
    a.tap(a.thumb(1));
    EXPECT_EQ(a.root()->currentFrame(), 10);
}

TEST(ListButtons, BackGoesToTheTitle) {
    ListApp a;
    a.sounds();
    a.tapButton("backbtn");
    EXPECT_EQ(a.root()->currentFrame(), 2);
    EXPECT_EQ(a.sounds(), Sounds{"menu_click"});
}

// Both tables are indexed by level. Times are in seconds and shown as minutes and seconds without
// padding or hours: 125 becomes 2 and 5, and 3600 becomes 60 and 0. A zero in either table hides
// the label.
TEST(ResultLabel, ShowsScoreAndTimeOnlyWhenBothAreSet) {
    json scores = json::array({9, 725, 0, 40, 5, 0, 0, 0, 0, 0, 1});
    json times = json::array({9, 125, 60, 0, 59, 0, 0, 0, 0, 0, 3600});
    ListApp a(json{{"level_ok", 10}, {"lv_scores", scores}, {"lv_usedtimes", times}});
    auto label = [&](int n) { return a.thumb(n)->childAs<rt::MovieClip>("levelthumb_fen"); };
    auto text = [&](int n, const char* f) { return label(n)->childAs<rt::TextField>(f)->text; };
    EXPECT_TRUE(label(1)->visible);
    EXPECT_EQ(text(1, "score"), "725");
    EXPECT_EQ(text(1, "usedtime"), "2 ' 5 \" ");
    EXPECT_FALSE(label(2)->visible);  // no score
    EXPECT_FALSE(label(3)->visible);  // no time
    EXPECT_EQ(text(4, "usedtime"), "0 ' 59 \" ");
    EXPECT_EQ(text(10, "usedtime"), "60 ' 0 \" ");
    EXPECT_FALSE(label(5)->visible);
}

// A table that is not an array, or one holding a string, must neither stop the list from being
// built nor show a label.
TEST(ResultLabel, CorruptTablesShowNothing) {
    ListApp a(json{{"level_ok", 3}, {"lv_scores", "many"}, {"lv_usedtimes", json::array({0, "x", 3})}});
    for (int n = 0; n <= 10; ++n)
        EXPECT_FALSE(a.thumb(n)->child("levelthumb_fen")->visible) << "c" << n;
}

// Levels 1 to 4 each pair one extreme value with an ordinary 5, so a label is hidden by that one
// value alone, whichever table holds it.
TEST(ResultLabel, TimesAndScoresBeyondTheCheckedRangeShowNothing) {
    json scores = json::array({0, 5, 5, -2147483648LL, 2147483647, 7});
    json times = json::array({0, -2147483648LL, 2147483647, 5, 5, -61});
    ListApp a(json{{"level_ok", 10}, {"lv_scores", scores}, {"lv_usedtimes", times}});
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(a.thumb(n)->child("levelthumb_fen")->visible) << "c" << n;
    auto* label = a.thumb(5)->childAs<rt::MovieClip>("levelthumb_fen");
    // Minutes round down, not toward zero, so -61 seconds gives -2 minutes and 59 seconds, as -120
    // + 59 = -61.
    EXPECT_EQ(label->childAs<rt::TextField>("usedtime")->text, "-2 ' 59 \" ");  // still floored
}

// A name gives a level only when it is "c" followed by a number from 0 to 10 and nothing else.
// Other names give nullopt, not 0, because 0 is a real level.
TEST(ResultLabel, ThumbnailNames) {
    EXPECT_EQ(game::levelthumb_fen::levelOf("c0"), 0);
    EXPECT_EQ(game::levelthumb_fen::levelOf("c10"), 10);
    EXPECT_EQ(game::levelthumb_fen::levelOf("c11"), std::nullopt);
    EXPECT_EQ(game::levelthumb_fen::levelOf("c"), std::nullopt);
    EXPECT_EQ(game::levelthumb_fen::levelOf("c1x"), std::nullopt);
    EXPECT_EQ(game::levelthumb_fen::levelOf("lvs"), std::nullopt);
}

TEST(Captions, LevelCaptionShowsTheCurrentLevel) {
    ListApp a;
    for (int f : {1, 7, 10, 11}) {
        // Set before the symbol is created, since the caption takes its frame from the root's
        // frame_i and then stands still. The value 11 is the one level 0 uses.
        a.root()->frame_i = f;
        auto caption = a.app->createSymbol("levelCaption");
        EXPECT_EQ(caption->className(), "mc_charpter1");
        EXPECT_EQ(caption->currentFrame(), f);
        EXPECT_FALSE(caption->playing());
    }
}

// Only the exact tags zh-CN and zh-TW have frames of their own. Anything else tested, even plain
// "zh", gets frame 3.
TEST(Captions, LanguageCaptionFollowsTheDevice) {
    EXPECT_EQ(game::mc_changelang::frameFor("zh-CN"), 1);
    EXPECT_EQ(game::mc_changelang::frameFor("zh-TW"), 2);
    EXPECT_EQ(game::mc_changelang::frameFor("en"), 3);
    EXPECT_EQ(game::mc_changelang::frameFor("zh"), 3);
    ListApp a(json::object(), "zh-TW");
    // The caption is looked up on the title, frame 2, so the test has to leave the list that
    // ListApp opens on.
    a.root()->goToFrame(2);
    auto* caption = a.root()->childAs<rt::MovieClip>("mc_changelang");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->currentFrame(), 2);
    EXPECT_FALSE(caption->playing());
}

}  // namespace
