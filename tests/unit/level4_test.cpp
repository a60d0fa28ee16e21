// Level 4: the drawn code's odds, the rings' arithmetic, the dials' faces,
// each fixed answer read from its clue as the player sees it and played
// through real taps, the chained door in either order, and the lock whose
// own last frame takes it off the display.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level_harness.h"
#include "levels/level4/Level4Code.h"
#include "levels/level4/g4_r1_wall.h"
#include "levels/level4/g4_r3_desk.h"
#include "runtime/TextField.h"

namespace {

using game::level4::Level4Code;

// Throws on an unknown name, so callers can use the reference without a check and a renamed symbol
// fails the test by name.
const rt::Symbol& symbolOf(const std::string& name) {
    const rt::Symbol* s = gameContent()->symbol(name);
    if (!s) throw std::runtime_error("no symbol " + name);
    return *s;
}

// The placements of a symbol whose names begin with `prefix`, by name.
std::map<std::string, const rt::Placement*> placed(const std::string& symbol, const std::string& prefix) {
    // The pointers lead into the shared game content and copy nothing. Placements with the same
    // name collapse to the last one, which is why the tests check the size of the result.
    std::map<std::string, const rt::Placement*> out;
    for (const rt::Placement& p : symbolOf(symbol).children)
        if (p.name.rfind(prefix, 0) == 0) out[p.name] = &p;
    return out;
}

// A placement without an x or y of its own counts as standing at 0.
double px(const rt::Placement* p) { return p->base.x.value_or(0); }
double py(const rt::Placement* p) { return p->base.y.value_or(0); }

// Row and column of each placement in the grid its positions make.
std::map<std::string, std::pair<int, int>> gridOf(const std::map<std::string, const rt::Placement*>& cells) {
    std::vector<double> xs, ys;
    for (const auto& [n, p] : cells) xs.push_back(px(p)), ys.push_back(py(p));
    // The rank is the index among the sorted distinct coordinates. With x values 10, 50, 10, 50
    // the distinct ones are 10 and 50, so 50 is column 1. Coordinates are compared exactly, so
    // cells of one row or column must share the very same value.
    auto rank = [](std::vector<double> v, double at) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return static_cast<int>(std::lower_bound(v.begin(), v.end(), at) - v.begin());
    };
    std::map<std::string, std::pair<int, int>> out;
    // The pair is row first, then column. Two grids can be compared place by place even when their
    // spacing and origin differ.
    for (const auto& [n, p] : cells) out[n] = {rank(ys, py(p)), rank(xs, px(p))};
    return out;
}

// The frame of a clip symbol on which a picture of that art shows.
int frameShowing(const std::string& symbol, const std::string& art) {
    // Only a placement that lasts a single frame counts, since art spanning several frames would
    // not single out a face. The result 0 means no such frame, and callers check that it is above
    // 0.
    for (const rt::Placement& p : symbolOf(symbol).children)
        if (p.kind == rt::PlacementKind::Art && p.art == art && p.from == p.to) return p.from;
    return 0;
}

// The game on level 4's frame, in room r1.
struct Level4App : LevelHarness {
    Level4App() : LevelHarness(13, "mg4") {}
};

TEST(Level4Code, FourDigitsFromOneToNineTheOneTwiceAsOften) {
    // The fixed seed makes the draws the same on each run, so the tolerances below cannot fail by
    // chance from one run to the next.
    rt::Random random(7);
    std::array<int, 10> counts{};
    const int draws = 20000;
    for (int k = 0; k < draws; ++k) {
        unsigned v = Level4Code::getRandNumber(random, 4);
        ASSERT_GE(v, 1111u);
        ASSERT_LE(v, 9999u);
        // Peels the digits off from the right. The 20000 draws of four digits give 80000 digits to
        // count.
        for (; v; v /= 10) ++counts[v % 10];
    }
    EXPECT_EQ(counts[0], 0);
    double all = 4.0 * draws;
    // The shares add up to one: 0.2 for the digit 1 and 0.1 for each of the eight digits from 2 to
    // 9.
    EXPECT_NEAR(counts[1] / all, 0.2, 0.01);
    for (int d = 2; d <= 9; ++d) EXPECT_NEAR(counts[d] / all, 0.1, 0.01) << d;
}

TEST(Level4Code, FirstReaderFixesItAndAnUnreadableValueMatchesNothing) {
    Level4App g;
    rt::Random random(3);
    std::string first = Level4Code::text(*g.root(), random);
    // The generator is shared by both calls, so a number drawn again would most likely differ.
    // Equality shows that the first one was kept on the root.
    EXPECT_EQ(Level4Code::text(*g.root(), random), first);
    EXPECT_EQ(Level4Code::value(*g.root(), random), std::stoul(first));
    // Overwrites the stored code directly. Text with a letter in it must give no value at all, not
    // the 12 that a lenient parse would stop at.
    g.root()->setData(Level4Code::kKey, "12a4");
    EXPECT_EQ(Level4Code::value(*g.root(), random), std::nullopt);
    // The code may also be stored as a number instead of text, and must read the same.
    g.root()->setData(Level4Code::kKey, 4321);
    EXPECT_EQ(Level4Code::value(*g.root(), random), 4321u);
}

TEST(Level4Wall, EachRingsStepKeptBetween100And999) {
    struct Case {
        int from;
        const char* tapped;
        int to;
    };
    // The cases show ring_1 adding 2, ring_3 taking 2 away, ring_2 halving and ring_4 doubling.
    // Results outside the range become 100 at either end: 998 + 2 is 1000 and gives 100, and 150 /
    // 2 is 75 and gives 100 too. Halving drops the remainder, so 999 gives 499. Names that are not
    // one of the rings leave the number alone.
    for (const Case& c : std::initializer_list<Case>{{521, "ring_1", 523}, {525, "ring_3", 523}, {998, "ring_1", 100},
                                                     {150, "ring_2", 100}, {999, "ring_2", 499}, {500, "ring_4", 100},
                                                     {499, "ring_4", 998}, {101, "ring_3", 100}, {515, "numbox", 515},
                                                     {515, "ring", 515}})
        EXPECT_EQ(game::level4::g4_r1_wall::step(c.from, c.tapped), c.to) << c.from << " " << c.tapped;
}

TEST(Level4Desk, DialsSkipTheirLastFaceAndReachTheFifth) {
    using game::level4::g4_r3_desk;
    const int faces = symbolOf("l4_dial").frames;
    ASSERT_GE(faces, 6);
    // The step from the last face but one goes back to the first, so the last frame is never
    // reached by tapping.
    EXPECT_EQ(g4_r3_desk::nextFrame(faces - 1, faces), 1);
    int f = 1;
    std::vector<int> seen;
    // As many taps as there are faces takes the dial past its wrap at least once, so the count of
    // the last face below covers a full round.
    for (int k = 0; k < faces; ++k) seen.push_back(f = g4_r3_desk::nextFrame(f, faces));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), faces), 0);
    EXPECT_EQ(seen[3], 5);  // four taps from the first face
}

// ---- each clue, read off the screen, solves its puzzle ----

TEST(Level4Clues, JarPaintingSetOnTheTilesOpensTheWall) {
    auto cells = placed("l4_jar_painting", "c");
    auto tiles = placed("g4_r3_wallleft", "n");
    ASSERT_EQ(cells.size(), 16u);
    ASSERT_EQ(tiles.size(), 16u);
    std::map<std::pair<int, int>, int> wanted;  // grid place -> the face the jar shows there
    for (const auto& [n, at] : gridOf(cells)) {
        // The painting and the tiles share their art, so the art of a painted cell tells which
        // frame of the tile looks like it.
        int face = frameShowing("l4_tile", cells[n]->art);
        ASSERT_GT(face, 0) << n << " is painted in no tile face";
        wanted[at] = face;
    }
    Level4App g;
    g.go("a_right");
    g.go("a_right");
    g.go("t_r3_wallleft");
    ASSERT_EQ(g.scene()->currentLabel(), "r3-wallleft");
    for (const auto& [n, at] : gridOf(tiles)) {
        auto* tile = g.findAs<rt::MovieClip>(n);
        ASSERT_NE(tile, nullptr);
        // Each tile gets one press at most, and none if it already stands right, so a single press
        // has to bring it to its wanted face.
        if (tile->currentFrame() != wanted.at(at)) g.press(n);
    }
    ASSERT_EQ(g.state("g4_r3_wallleft"), "opened");
    EXPECT_TRUE(g.find("g4_stone")->visible);
}

TEST(Level4Clues, ThresholdArrowsPressedInOrderOpenTheCrossBox) {
    auto marks = placed("l4_threshold_marks", "mark");
    auto spots = placed("g4_r4_wb", "btn_");
    ASSERT_EQ(marks.size(), 5u);
    ASSERT_EQ(spots.size(), 4u);
    std::vector<const rt::Placement*> order;
    for (const auto& [n, p] : marks) order.push_back(p);
    // The marks are read from left to right. The map had them in order of name, which need not be
    // the order on the screen.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return px(a) < px(b); });
    double cx = 0, cy = 0;
    // The mean of the four spots is the centre from which the directions are measured.
    for (const auto& [n, p] : spots) cx += px(p) / 4, cy += py(p) / 4;
    Level4App g;
    g.go("a_left");
    g.go("t_r4_wb");
    for (const rt::Placement* m : order) {
        // The arrow is drawn pointing right: its turn gives the way it points.
        double a = m->base.rotation.value_or(0) * M_PI / 180;
        std::string best;
        double most = -1e9;
        for (const auto& [n, p] : spots) {
            // Projects each spot onto the arrow's direction and keeps the farthest along it. An
            // arrow turned by 90 degrees has cosine 0 and sine 1, so the spot with the greatest y
            // wins, which is the lowest on the screen.
            double along = (px(p) - cx) * std::cos(a) + (py(p) - cy) * std::sin(a);
            if (along > most) most = along, best = n;
        }
        // Checked before each of the five presses, so the box may not open early and no press may
        // leave the waiting state before the last.
        EXPECT_EQ(g.state("g4_r4_wb"), "wait");
        g.press(best);
    }
    EXPECT_EQ(g.state("g4_r4_wb"), "open");
}

TEST(Level4Clues, RimGlyphsOnTheDialsOpenTheDesk) {
    auto marks = placed("g4_r3_desk", "mark");
    ASSERT_EQ(marks.size(), 3u);
    std::vector<const rt::Placement*> order;
    for (const auto& [n, p] : marks) order.push_back(p);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return px(a) < px(b); });
    Level4App g;
    g.go("a_right");
    g.go("a_right");
    g.go("t_r3_desk");
    // The dials are worked only after the held item has been used on the area, which brings the
    // desk to its ready state.
    g.hold("g4_budao");
    g.press("area");
    ASSERT_EQ(g.state("g4_r3_desk"), "ready");
    for (size_t k = 0; k < 3; ++k) {
        int face = frameShowing("l4_dial", order[k]->art);
        ASSERT_GT(face, 0) << "the rim's glyph is on no face of the dials";
        // The clue's face must equal the stored answer for the same dial, so the marks from left
        // to right have to match the order of kDials.
        EXPECT_EQ(face, game::level4::g4_r3_desk::resultData[k]);
        std::string dial = game::level4::g4_r3_desk::kDials[k];
        // The limit of ten taps ends the loop even if the dial never reaches the face; the state
        // check afterwards then fails.
        for (int taps = 0; taps < 10 && g.findAs<rt::MovieClip>(dial)->currentFrame() != face; ++taps) g.press(dial);
    }
    ASSERT_EQ(g.state("g4_r3_desk"), "opened");
    EXPECT_FALSE(g.find("cover")->visible);
    EXPECT_TRUE(g.find("g4_handle")->visible);
}

TEST(Level4Clues, DoorTopDigitsLeftToRightOpenTheNumberPanel) {
    auto spots = placed("g4_r2_doortop", "b");
    ASSERT_EQ(spots.size(), 3u);
    std::vector<std::string> order;
    for (const auto& [n, p] : spots) order.push_back(n);
    // Sorts the names by where their spots stand, since the digits are to be read across the door
    // top.
    std::sort(order.begin(), order.end(), [&](auto& a, auto& b) { return px(spots[a]) < px(spots[b]); });
    Level4App g;
    g.go("a_right");
    g.go("t_r2_doortop");
    std::string number;
    for (const std::string& spot : order) {
        g.press(spot);
        // The container and the text field inside it bear the same name, so the field is asked for
        // as a child of the container.
        auto* box = dynamic_cast<rt::Container*>(g.find("numbox"));
        ASSERT_NE(box, nullptr);
        number += box->childAs<rt::TextField>("numbox")->text;
        g.ms(600);
    }
    EXPECT_EQ(number, std::to_string(game::level4::g4_r1_wall::resultData));
    g.go("a_down");
    g.go("a_left");
    g.go("t_r1_wall");
    int start = std::stoi(g.findAs<rt::TextField>("numbox")->text);
    // ring_1 moves the number by 2, so the target can be reached with that ring alone only if both
    // numbers are odd or both even. From 521, a target of 523 would take one press.
    ASSERT_EQ((std::stoi(number) - start) % 2, 0);
    for (int n = start; n < std::stoi(number); n += 2) g.press("ring_1");
    g.ms(520);
    EXPECT_EQ(g.state("g4_r1_wall"), "opened");
}

// ---- the chained door and the exit ----

TEST(Level4Door, HandleAndChainGoInEitherOrder) {
    struct Case {
        const char *first, *firstSpot, *second, *secondSpot;
        bool prizeAfterBoth;  // shown before the handle is turned
    };
    // With the handle first, the object shows as soon as the chain is dealt with. With the chain
    // first, it stays hidden until the handle is turned.
    for (const Case& c : {Case{"g4_handle", "area_handle", "g4_chain", "area_chain", true},
                          Case{"g4_chain", "area_chain", "g4_handle", "area_handle", false}}) {
        SCOPED_TRACE(c.first);
        Level4App g;
        g.go("a_left");
        g.go("t_r4_door");
        g.hold(c.first);
        g.press(c.firstSpot);
        EXPECT_FALSE(g.find("g4_suozi")->visible);
        g.hold(c.second);
        g.press(c.secondSpot);
        EXPECT_EQ(g.find("g4_suozi")->visible, c.prizeAfterBoth);
        // Whichever order was taken, the same parts are on the display and both spots are gone.
        EXPECT_TRUE(g.find("door")->visible && g.find("door_inner")->visible && g.find("handle")->visible);
        EXPECT_FALSE(g.find("area_handle")->visible || g.find("area_chain")->visible);
        auto* door = g.findAs<rt::MovieClip>("door");
        g.press("handle");
        EXPECT_TRUE(g.find("g4_suozi")->visible);
        // The handle stops taking taps once turned, so the door's opening cannot be started again
        // while it runs.
        EXPECT_FALSE(g.find("handle")->mouseEnabled);
        g.ticks(60);
        EXPECT_EQ(door->currentFrame(), door->totalFrames());
        EXPECT_FALSE(door->playing());
        // The door is not kept: closed again on the next visit, the object behind it.
        g.go("a_down");
        g.go("t_r4_door");
        // The door is looked up again here, as the pointer taken before leaving the room belongs
        // to the earlier visit.
        EXPECT_EQ(g.findAs<rt::MovieClip>("door")->currentFrame(), 1);
        EXPECT_TRUE(g.find("g4_suozi")->visible);
        g.press("handle");
        g.ticks(60);
        g.press("g4_suozi");
        // After two openings and one pick-up, the object must count as found exactly once.
        EXPECT_EQ(g.bar()->item("g4_suozi")->finds, 1);
    }
}

TEST(Level4Exit, LockCutsToRoom2FromItsOwnLastFrame) {
    Level4App g;
    g.go("a_right");
    g.go("a_right");
    g.go("t_r3_wall");
    // A weak pointer lets the test see when the lock is freed without keeping it alive itself.
    std::weak_ptr<rt::DisplayObject> lock = g.find("g4_r3_wall")->self();
    g.hold("g4_doorkey");
    g.press("panel");
    EXPECT_TRUE(g.bar()->item("g4_doorkey")->puton);
    g.ms(110);
    EXPECT_EQ(g.state("g4_r3_wall"), "open");
    auto* clip = g.findAs<rt::MovieClip>("g4_r3_wall");
    // The frames still to play, at one frame a tick. Seven left would mean six ticks with the
    // scene still on the wall and a seventh that makes the cut.
    int left = clip->totalFrames() - clip->currentFrame();
    g.ticks(left - 1);
    EXPECT_EQ(g.scene()->currentLabel(), "r3-wall");
    // This tick reaches the lock's last frame and frees the lock with its view, so the clip
    // pointer above must not be used from here on.
    g.ticks(1);
    EXPECT_TRUE(lock.expired());
    EXPECT_EQ(g.scene()->currentLabel(), "r2");
    EXPECT_EQ(g.scene()->curRoom, "r2");
    // The cut ends in a main room: nothing is left to go back to, no fade is running, and the side
    // arrows replace the way down.
    EXPECT_TRUE(g.scene()->roomStack.empty());
    EXPECT_FALSE(g.scene()->fading());
    EXPECT_FALSE(g.find("a_down")->visible);
    EXPECT_TRUE(g.find("a_left")->visible && g.find("a_right")->visible);
    EXPECT_EQ(g.findAs<rt::MovieClip>("g4_r2")->currentFrame(), 2);
    // Leaving by the arrow shows that the scene still takes taps after the cut.
    g.go("a_right");
    EXPECT_EQ(g.scene()->currentLabel(), "r3");
}

}  // namespace
