// The storm's invariants and its replay, on the items' small content.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "playtest/TempFolder.h"
#include "playtest/storm/Invariants.h"
#include "playtest/storm/Storm.h"
#include "runtime/ContentLoader.h"
#include "runtime/Stage.h"

namespace {

// Loads the content afresh on each call, so no two levels or storms share an instance.
std::shared_ptr<const rt::Content> itemsContent() {
    return std::make_shared<const rt::Content>(rt::ContentLoader::load(FIXTURES_DIR "/items/game.json"));
}

// Level 0 of the items' content, two items found and in their slots.
struct Level {
    // The members are built in this order and destroyed in reverse: the session needs the folder's
    // path, root refers into the session's stage, and the folder outlives both.
    playtest::TempFolder folder;
    playtest::Session session{{itemsContent(), folder.path(), 1136, 640, 1, false}};
    game::MainGame& root = *game::MainGame::of(session.app().stage());

    // The order of picking fixes the slots the cases rely on: the coin gets slot 1, the torch slot
    // 2. Slot n is myArray[n - 1], and an itembar_i of 0 means no slot.
    Level() {
        root.goToFrame(20);
        bar().pickItem2("g0_coin");
        bar().pickItem2("g0_torch");
    }
    game::ItemsBar& bar() { return *root.itemsBar(); }
    game::ItemMc& item(const std::string& n) { return *bar().item(n); }
};

TEST(Storm, EachInvariantNamesWhatBrokeIt) {
    struct Case {
        const char* what;
        std::function<void(Level&)> breakIt;
        std::string always, switches;  // fragments of the faults; "" where that check holds
    };
    // Each case spoils one thing and names the fault it must raise. Setting myArray[5] takes slot
    // 6, which no item's itembar_i names; a torch with puton set no longer counts as a holder, so
    // its slot 2 is reported the same way.
    const Case cases[] = {
        {"nothing", [](Level&) {}, "", ""},
        {"a found item without a slot", [](Level& l) { l.item("g0_coin").itembar_i = 0; }, "g0_coin is found and unused but holds no slot", ""},
        {"a found item hidden", [](Level& l) { l.item("g0_coin").visible = false; }, "g0_coin is found and unused but holds no slot", ""},
        {"two items in one slot", [](Level& l) { l.item("g0_torch").itembar_i = 1; }, "both hold slot 1", ""},
        {"a slot taken by nothing", [](Level& l) { l.root.myArray[5] = 1; }, "slot 6 is taken but no item holds it", ""},
        {"a held slot marked free", [](Level& l) { l.root.myArray[0] = 0; }, "slot 1 is free but g0_coin holds it", ""},
        {"a used item still in its slot",
         [](Level& l) { l.item("g0_torch").puton = true; }, "slot 2 is taken but no item holds it", ""},
        {"two items selected",
         [](Level& l) { l.item("g0_coin").curState = l.item("g0_torch").curState = 1; }, "2 items are selected", ""},
        {"two tunes",
         [](Level& l) {
             // Played straight on the recording, past the game's own sound code, so that both
             // tunes are running when the check looks.
             for (const char* t : {"bgm1", "bgm2"}) l.session.platform().recording().play(t, {"x.ogg", 9000, true}, 0, 0);
         },
         "2 tunes play at once", ""},
        {"a broken progress store",
         [](Level& l) { std::ofstream(l.folder.path() / "mylocalsave.json") << "{\"level_ok\": "; }, "does not parse", ""},
        {"the stage deaf", [](Level& l) { l.session.app().stage().mouseChildren = false; }, "", "the stage takes no taps"},
        {"the root deaf", [](Level& l) { l.root.mouseChildren = false; }, "", "the root takes no taps (frame 20)"},
        {"the scene deaf", [](Level& l) { l.root.childAs<rt::Container>("mg0")->mouseChildren = false; }, "", "scene mg0 takes no taps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new level for each case keeps one case's damage out of the next.
        Level l;
        c.breakIt(l);
        storm::Invariants inv(l.session);
        // Both checks run for every case, so a fault that belongs to one must not show up in the
        // other.
        for (auto [got, want] : {std::pair{inv.always(), c.always}, std::pair{inv.inputSwitches(), c.switches}}) {
            // An empty fragment needs its own test, because find("") matches any text and would
            // let every fault pass.
            if (want.empty()) EXPECT_EQ(got, "");
            else EXPECT_NE(got.find(want), std::string::npos) << got;
        }
    }
}

// The same seed gives the same events and screens, so a fault's seed and
// event number replay it.
TEST(Storm, TheSameSeedReplaysTheSameStorm) {
    // Runs a storm of 400 events and keeps just the log lines that start with #. A failed storm is
    // reported with its whole log, by EXPECT because ASSERT cannot be used in a lambda that
    // returns a value.
    auto events = [](uint64_t seed) {
        std::ostringstream out;
        EXPECT_TRUE(storm::Storm({itemsContent(), seed, 400, true}, out).run()) << out.str();
        std::istringstream in(out.str());
        std::string all;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("#", 0) == 0) all += line + "\n";
        return all;
    };
    std::string first = events(5);
    // Each kept line ends in one newline, so this counts events; two equally short or empty logs
    // would otherwise pass as a replay.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 400);
    EXPECT_EQ(first, events(5));
    // Shows that the seed matters: a storm that ignored it would pass the check above.
    EXPECT_NE(first, events(6));
}

}  // namespace
