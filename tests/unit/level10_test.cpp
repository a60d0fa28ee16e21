// Level 10: each clue ties to its lock as a player reads it (the drawings
// and the places in the content, and the art's own table of what its murals
// show), a visit after an item is in finds each close-up where the item
// left it, and nothing reaches a view, or a view's neighbour, once gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Viewmc.h"
#include "level_harness.h"
#include "levels/level10/Level10Fields.h"
#include "levels/level10/PressClip.h"
#include "levels/level10/g10_mc_cazimv.h"

namespace {

using nlohmann::json;

const json& clues() {
    static const json c = [] {
        std::ifstream in(ASSETS_DIR "/art/level10/clues.json");
        return json::parse(in);
    }();
    return c;
}

const rt::Symbol& symbol(const std::string& name) { return gameContent()->symbols.at(name); }

const rt::Placement& placement(const std::string& sym, const std::string& name) {
    for (const rt::Placement& p : symbol(sym).children)
        if (p.name == name) return p;
    throw std::runtime_error("no " + name + " in " + sym);
}

// The file stems of the pictures a symbol shows on a frame ("symbol_3"),
// leaving out those fully transparent there.
std::set<std::string> picturesOn(const std::string& sym, int frame) {
    std::set<std::string> out;
    for (const rt::Placement& p : symbol(sym).children)
        if (p.kind == rt::PlacementKind::Art && p.spans(frame) && p.propsAt(frame).alpha.value_or(1) > 0) {
            std::string stem = p.art.substr(p.art.rfind('/') + 1);
            out.insert(stem.substr(0, stem.size() - 4));
        }
    return out;
}

class Level10 : public LevelHarness {
public:
    Level10() : LevelHarness(19, "mg10") {}

    game::level10::Level10Fields& fields() { return root()->run<game::level10::Level10Fields>(); }
    // The item already where it belongs.
    void placed(const std::string& item) {
        game::ItemMc* i = bar()->item(item);
        ASSERT_NE(i, nullptr) << item;
        i->finds = 1;
        i->puton = true;
    }
    // A label shown as the scene's tap handler would, past its fade.
    void visit(const std::string& label) {
        scene()->curRoom = label;
        scene()->loadRoom(label);
        ms(400);
    }
    int frameOf(const std::string& clip) {
        auto* c = findAs<rt::MovieClip>(clip);
        return c ? c->currentFrame() : -1;
    }
    int sounds(const std::string& cls) {
        int n = 0;
        for (auto& p : platform.recording().plays()) n += p.cls == cls;
        return n;
    }
};

TEST(Level10Clues, TheFigureMuralShowsTheFiguresInTheOrderThatOpensTheirWall) {
    // Each figure of the wall by its drawing, as the player matches them.
    std::map<std::string, int> figureDrawn;
    for (int k = 1; k <= 7; ++k) {
        std::string figure = "s" + std::to_string(k);
        for (const std::string& stem : picturesOn(placement("g10_r2wy", figure).symbol, 1)) figureDrawn[stem] = k;
    }
    ASSERT_EQ(figureDrawn.size(), 7u);
    ASSERT_EQ(clues()["figure_mural"].size(), 7u);
    Level10 g;
    g.placed("g10_tkey");
    g.visit("r2wy");
    for (const json& drawing : clues()["figure_mural"]) {
        ASSERT_TRUE(figureDrawn.count(drawing)) << drawing << " is no figure of the wall";
        g.press("s" + std::to_string(figureDrawn[drawing]));
    }
    g.ms(800);
    EXPECT_TRUE(g.fields().g10_r2wy_op);
    EXPECT_EQ(g.sounds("puz_pass4"), 1);
}

TEST(Level10Clues, TheArrowMuralCountsOffTheArrowsOfTheRingWhereTheyStand) {
    // The arrows' centres on the wall, and the ring's centre among them.
    std::vector<std::pair<double, double>> centres;
    double mx = 0, my = 0;
    for (int k = 1; k <= 5; ++k) {
        const rt::Placement& p = placement("g10_r3wb", "a" + std::to_string(k));
        const rt::Placement& spot = placement(p.symbol, "area1");
        const rt::Symbol& hot = symbol(spot.symbol);
        double w = hot.children.at(0).width, h = hot.children.at(0).height;
        centres.emplace_back(*p.base.x + *spot.base.x + w / 2, *p.base.y + *spot.base.y + h / 2);
        mx += centres.back().first / 5;
        my += centres.back().second / 5;
    }
    // The mural's arrows by their turn, each matched to the arrow standing that way from the centre.
    std::map<int, int> byTurn;
    for (const json& drawn : clues()["arrow_mural"]) {
        int nearest = 0;
        double best = 360;
        for (int k = 1; k <= 5; ++k) {
            double a = std::atan2(centres[k - 1].second - my, centres[k - 1].first - mx) * 180 / std::acos(-1.0);
            double d = std::fabs(std::remainder(a - drawn["angle"].get<double>(), 360.0));
            if (d < best) best = d, nearest = k;
        }
        ASSERT_LT(best, 2.0) << "a mural arrow stands where the wall has none";
        byTurn[drawn["dots"].get<int>()] = nearest;
    }
    ASSERT_EQ(byTurn.size(), 5u);
    Level10 g;
    g.placed("g10_triangle");
    g.visit("r3wb");
    for (auto [turn, arrow] : byTurn) g.press("a" + std::to_string(arrow));
    g.ms(800);
    EXPECT_TRUE(g.fields().g10_tri_op);
    EXPECT_EQ(g.frameOf("g10_r3wb"), 2);
}

TEST(Level10Clues, ThePaperDrawsEachSymbolAsTheDialsDrawIt) {
    const std::string dial = placement("g10_r3f", "p1").symbol;
    const std::string paper = placement("g10_vm_paper", "p1").symbol;
    for (int k = 1; k <= 8; ++k) {
        std::set<std::string> onPaper = picturesOn(paper, k), onDial = picturesOn(dial, k);
        ASSERT_EQ(onPaper.size(), 1u) << k;
        EXPECT_TRUE(onDial.count(*onPaper.begin())) << "symbol " << k;
        EXPECT_EQ(clues()["symbols"][std::to_string(k)], *onPaper.begin());
        for (int other = 1; other <= 8; ++other) {
            bool elsewhere = other != k && picturesOn(dial, other).count(*onPaper.begin()) > 0;
            EXPECT_FALSE(elsewhere) << "symbol " << k << " also on frame " << other;
        }
    }
    // A code read off the paper in the viewer, set on the dials, opens the lock.
    Level10 g;
    auto& f = g.fields();
    f.g10_box_p1 = 8, f.g10_box_p2 = 1, f.g10_box_p3 = 5, f.g10_box_p4 = 2;
    g.root()->childAs<game::Viewmc>("viewmc")->open("g10_paper");
    auto* view = dynamic_cast<rt::Container*>(g.root()->find("g10_vm_paper", false));
    ASSERT_NE(view, nullptr);
    std::vector<int> read;
    for (int k = 1; k <= 4; ++k) read.push_back(view->childAs<rt::MovieClip>("p" + std::to_string(k))->currentFrame());
    g.root()->childAs<game::Viewmc>("viewmc")->close();
    g.visit("r3f");
    for (int k = 1; k <= 4; ++k) {
        std::string d = "p" + std::to_string(k);
        for (int turns = 0; turns < 8 && g.frameOf(d) != read[k - 1]; ++turns) g.press(d);
    }
    g.ms(500);
    EXPECT_TRUE(f.g10_r3f_op);
    EXPECT_EQ(g.frameOf("g10_r3f"), 2);
}

// A visit after the item is in: where the close-up rests, and the part that takes the next tap.
TEST(Level10Sockets, AVisitAfterTheItemIsInRestsWhereItLeftIt) {
    struct Case {
        const char* label;
        const char* item;
        const char* clip;
        int frame;
    };
    const Case cases[] = {
        {"r3wd", "g10_key1", "g10_r3wd", 2},        {"r3z1in", "g10_z1", "g10_r3z1in", 5},
        {"r3z2", "g10_flowerkey", "g10_r3z2", 2},   {"r4face", "g10_steye", "g10_r4face", 4},
        {"r4gang", "g10_hkey", "g10_r4gang", 2},    {"r4head", "g10_jiao", "g10_r4head", 10},
        {"r4lock", "g10_plier", "g10_r4lock", 35},  {"r2c", "g10_lblock", "g10_r2c", 2},
        {"r1zu", "g10_crowbar", "g10_topzugai_mv", 55}, {"r1box", "g10_szblock", "szblock", 2},
        {"r2wy", "g10_tkey", "tkeyon", 2},
    };
    for (const Case& c : cases) {
        Level10 g;
        g.placed(c.item);
        g.visit(c.label);
        EXPECT_EQ(g.frameOf(c.clip), c.frame) << c.label;
        g.ms(1000);  // and stays there
        EXPECT_EQ(g.frameOf(c.clip), c.frame) << c.label;
    }
}

// A lock whose check comes due after it, or the whole level, has gone opens
// nothing; the sanitizer build catches a call into a view that is gone.
TEST(Level10Lifetimes, AChecksDueAfterItsViewHasGoneDoNothing) {
    struct Case {
        const char* label;
        void (*solve)(game::level10::Level10Fields&);
        bool (*opened)(const game::level10::Level10Fields&);
        void (*leave)(Level10&);
    };
    auto toRoom = [](Level10& g) { g.visit("r3"); };
    auto toTitle = [](Level10& g) { g.root()->goToFrame(2); };
    const Case cases[] = {
        {"r3f", [](auto& f) { f.g10_p_i1 = f.g10_box_p1, f.g10_p_i2 = f.g10_box_p2, f.g10_p_i3 = f.g10_box_p3,
                              f.g10_p_i4 = f.g10_box_p4; },
         [](const auto& f) { return f.g10_r3f_op; }, toRoom},
        {"r3wb", [](auto& f) { f.g10_tri_str = "53412"; }, [](const auto& f) { return f.g10_tri_op; }, toTitle},
        {"r2wy", [](auto& f) { f.g10_sx_str = "3546271"; }, [](const auto& f) { return f.g10_r2wy_op; }, toTitle},
    };
    for (const Case& c : cases) {
        Level10 g;
        c.solve(g.fields());
        g.scene()->curRoom = c.label;
        g.scene()->loadRoom(c.label);
        g.ms(100);
        c.leave(g);
        g.ms(2000);
        EXPECT_FALSE(c.opened(g.fields())) << c.label;
        EXPECT_EQ(g.sounds("openlock") + g.sounds("puz_pass4"), 0) << c.label;
    }
}

// A part's frame script drives its view by the name the scene shows it
// under; with no view of that name it does nothing.
TEST(Level10Lifetimes, APartWhoseSceneViewIsAbsentDoesNothing) {
    {
        Level10 g;
        g.hold("g10_bowl");
        g.visit("r2tong");
        g.press("area1");
        g.find("r2tong")->name = "elsewhere";
        g.ms(800);
        EXPECT_EQ(g.frameOf("elsewhere"), 1);
    }
    {
        Level10 g;
        g.hold("g10_cazi");
        g.visit("r2bed");
        g.press("area1");
        g.ms(300);
        g.press("g10_paper");
        g.find("r2bed")->name = "elsewhere";
        g.ms(1200);
        EXPECT_EQ(g.bar()->item("g10_paper")->finds, 0);
        EXPECT_EQ(g.frameOf("cazim"), game::level10::g10_mc_cazimv::kEnd);
    }
}

TEST(Level10PressClips, AClipCountsTheNumberItsClassEndsIn) {
    const std::pair<const char*, int> cases[] = {
        {"g10_mc_sxmv1", 1}, {"g10_mc_sxmv7", 7}, {"g10_r3warrs5", 5}, {"g10_r3warrs", 0}, {"", 0},
    };
    for (auto [cls, digit] : cases) EXPECT_EQ(game::level10::PressClip::digitOf(cls), digit) << cls;
}

}  // namespace
