// The level toolkit: what a view class needs of its content is checked at
// load, names are parsed whole, presses are windowed, states are checked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/MainGame.h"
#include "core/Scene.h"
#include "core/View.h"
#include "levels/Levels.h"
#include "levels/common/PressWindow.h"
#include "levels/common/RecordLock.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

// Checks the toolkit against the real game content and with small hand-made inputs. The content
// test loads a fresh copy for each case, damages one detail through the lookup helpers below and
// reads the fault string the class registry returns, where an empty string means no fault. The
// name, press and record tests call their helpers directly, with no app running. The last test
// starts a headless app and walks to a real view to try a state it doesn't have.
rt::Content gameContent() { return rt::ContentLoader::load(ASSETS_DIR "/game.json"); }

// Returns a reference into `c`, so a caller's edit changes the content itself. The first child
// with the name wins, and an unknown symbol or name throws instead of letting a case go on with
// nothing changed.
rt::Placement& placed(rt::Content& c, const std::string& symbol, const std::string& name) {
    for (rt::Placement& p : c.symbols.at(symbol).children)
        if (p.name == name) return p;
    throw std::runtime_error("no " + name + " in " + symbol);
}

std::string symbolOfClass(const rt::Content& c, const std::string& cls) {
    for (const auto& [name, s] : c.symbols)
        if (s.cls == cls) return name;
    throw std::runtime_error("no symbol of class " + cls);
}

struct Renamed {
    const char* what;
    std::function<void(rt::Content&)> change;
    std::vector<std::string> said;  // all in the one line
};

// The undamaged content must pass first, or a fault found later could not be put down to the
// case's own change.
TEST(Toolkit, ContentMissingWhatAViewNeedsIsOneLineNamingFileSymbolAndWhat) {
    const std::vector<Renamed> cases = {
        {"a renamed child",
         [](rt::Content& c) { placed(c, symbolOfClass(c, "r2_desk"), "g1_lun").name = "g1_wheel"; },
         {"scene1.json", "'g1_lun'", "class 'r2_desk'"}},
        {"a renamed child inside a child",
         [](rt::Content& c) {
             // The child sits in another symbol, so the name of that symbol is read from the `n2`
             // placement first and the rename is made there.
             std::string wheel = placed(c, symbolOfClass(c, "g3_r4_down"), "n2").symbol;
             placed(c, wheel, "num").name = "digit";
         },
         {"scene3.json", "/num'", "class 'g3_r4_down'"}},
        {"a renamed label",
         [](rt::Content& c) {
             auto& labels = c.symbols.at(symbolOfClass(c, "g0_r1_box")).labels;
             // The frame is copied to the new label before the old one is erased, so only the name
             // changes.
             labels["opened"] = labels.at("open");
             labels.erase("open");
         },
         {"scene0.json", "label 'open'", "class 'g0_r1_box'"}},
        {"a timeline cut short",
         [](rt::Content& c) {
             rt::Symbol& s = c.symbols.at(symbolOfClass(c, "r2_zu"));
             s.frames = 12;
             // Placements and labels are pulled back with the frame count: an end at 25 becomes
             // 12, one at 5 stays.
             for (rt::Placement& p : s.children) p.to = std::min(p.to, 12);
             for (auto& [l, f] : s.labels) f = std::min(f, 12);
         },
         {"scene1.json", "12 frames", "25", "class 'r2_zu'"}},
    };
    game::LevelCatalog catalog;
    rt::ClassRegistry registry;
    game::registerGame(registry, catalog);
    ASSERT_EQ(registry.check(gameContent()), "");
    for (const Renamed& r : cases) {
        rt::Content c = gameContent();
        r.change(c);
        std::string fault = registry.check(c);
        // An empty fault would pass this check too; the searches on the next line are what fail
        // when nothing was reported.
        EXPECT_EQ(fault.find('\n'), std::string::npos) << r.what << ": " << fault;
        for (const std::string& s : r.said) EXPECT_NE(fault.find(s), std::string::npos) << r.what << ": " << fault;
    }
}

// Makes `numbered` public so it can be called on the class, without building a view.
struct Probe : game::View {
    using View::numbered;
};

TEST(Toolkit, NumberedNamesMatchWholeNamesOnly) {
    struct Case {
        const char* name;
        int first, last, want;
    };
    // A result of 0 means no match. With a range of 1 to 12, "b12" gives 12 and "b13" gives 0;
    // "b01" is refused for its leading zero, and the eleven-digit number must not wrap into the
    // range.
    const Case cases[] = {
        {"b1", 1, 9, 1},    {"b9", 1, 9, 9},  {"b10", 1, 12, 10}, {"b12", 1, 12, 12}, {"b13", 1, 12, 0},
        {"b0", 1, 9, 0},    {"b01", 1, 9, 0}, {"block", 1, 9, 0},  {"b", 1, 9, 0},     {"b1x", 1, 9, 0},
        {"ab1", 1, 9, 0},   {"b-1", 1, 9, 0}, {"b99999999999", 1, 9, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Probe::numbered(c.name, "b", c.first, c.last), c.want) << c.name;
}

TEST(Toolkit, APressWindowHoldsTheLastPressesOldestFirst) {
    game::common::PressWindow<std::string> w({"bottom", "left", "right", "left", "top"});
    for (const char* p : {"bottom", "left", "right", "left"}) EXPECT_FALSE(w.press(p));  // fewer than five
    EXPECT_TRUE(w.press("top"));
    // After these six the last five are top, bottom, left, right, left. One more "top" pushes out
    // the oldest and leaves the answer.
    for (const char* p : {"top", "top", "bottom", "left", "right", "left"}) EXPECT_FALSE(w.press(p));
    EXPECT_TRUE(w.press("top"));  // wrong presses before the five are harmless
    EXPECT_EQ(w.presses(), w.answer());

    // Declared outside the block so that it outlives the first window. That window leaves 1 and 5
    // here, and the second needs only 4 to complete 1, 5, 4.
    std::vector<int> kept;  // presses that outlast the view
    {
        game::common::PressWindow<int> first({1, 5, 4});
        first.keepIn(kept);
        first.press(1);
        first.press(5);
    }
    game::common::PressWindow<int> again({1, 5, 4});
    again.keepIn(kept);
    EXPECT_TRUE(again.press(4));
}

TEST(Toolkit, ARecordIsCutToItsLastPressesAndJudgedByThem) {
    struct Case {
        const char* record;
        bool opens;
        const char* after;
    } cases[] = {
        {"a", false, "a"},                  // nothing pressed yet
        {"a5432", false, "a5432"},          // four presses: the leading mark still among the five
        {"a54321", true, "54321"},          // five presses after the mark
        {"a1254321", true, "54321"},        // wrong presses before the five are harmless
        {"a543213", false, "43213"},        // one press more, and the five are no longer the order
        {"54321", true, "54321"},           // an earlier cut record judged again
    };
    for (const Case& c : cases) {
        // `cutAndMatch` shortens its argument in place, so it gets a copy. "a543213" is cut to
        // "43213", which no longer matches "54321".
        std::string record = c.record;
        EXPECT_EQ(game::common::RecordLock::cutAndMatch(record, "54321"), c.opens) << c.record;
        EXPECT_EQ(record, c.after) << c.record;
    }
}

TEST(Toolkit, AnUnknownStateIsTracedAndChangesNothing) {
    rt::headless::HeadlessPlatform platform;
    game::LevelCatalog catalog;
    rt::ClassRegistry registry;
    game::registerGame(registry, catalog);
    rt::App app(platform, std::make_shared<const rt::Content>(gameContent()), registry);
    app.start();
    auto* root = game::MainGame::of(app.stage());
    root->goToFrame(20);
    auto* scene = root->childAs<game::Scene>("mg0");
    ASSERT_NE(scene, nullptr);
    // The scene is moved to this label before the box is looked up, and the box must start in
    // "wait" for the later comparison to mean anything.
    scene->gotoAndStop("r1-box");
    auto* box = scene->childAs<game::View>("g0_r1_box");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->state(), "wait");
    box->setState("opne");
    EXPECT_EQ(box->state(), "wait");
    bool traced = false;
    for (const std::string& line : app.traceLog()) traced |= line.find("no state 'opne'") != std::string::npos;
    EXPECT_TRUE(traced);
}

}  // namespace
