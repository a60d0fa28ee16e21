/*
 * Checks a particle list, an emitter and a trail that follows a display object, on a headless app
 * whose clock the test moves by hand. The content is built in memory, so no files are read for it.
 * Advancing the clock by whole frame ticks drives emission, drawing and fading, and the tests then
 * look at the particles left, the copies drawn and the layer's place among the root's children.
 */
#include <gtest/gtest.h>

#include "ps/Trail.h"
#include "runtime/App.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

std::shared_ptr<rt::Content> trailContent() {
    auto c = std::make_shared<rt::Content>();
    rt::Symbol root;
    root.name = "Root";
    c->symbols["Root"] = root;
    rt::Symbol starr;
    starr.name = "Starr";
    rt::Placement art;
    art.kind = rt::PlacementKind::Art;
    art.art = "art/starr.svg";
    art.width = art.height = 32;
    // The vector stores a copy, so the picture's fields must be set before this line; the same
    // holds for the symbols put into the map.
    starr.children.push_back(art);
    c->symbols["Starr"] = starr;
    c->root = "Root";
    return c;
}

struct TrailFixture : ::testing::Test {
    rt::headless::HeadlessPlatform platform;
    rt::ClassRegistry registry;
    // The app takes the platform and the registry, so both are declared before it and outlive it.
    rt::App app{platform, trailContent(), registry, 7};
    void SetUp() override { app.start(); }
    // The extra 0.01 ms puts the target just past the last tick, so that rounding cannot leave
    // that tick out.
    void ticks(int n) { app.advanceTo(app.now() + n * app.tickMs() + 0.01); }
};

TEST(ParticleList, RemovingUnderTheCursorGoesOnWithTheSuccessor) {
    // Remove particle `drop` of four during a walk: the walk still visits every other one once.
    for (int drop = 0; drop < 4; ++drop) {
        ps::ParticleList list;
        ps::Particle* ps[4];
        for (auto& p : ps) list.append(p = new ps::Particle);
        std::vector<ps::Particle*> seen;
        // The loop header has no step: the walk moves on at the end of the body, after a possible
        // removal of the current particle.
        for (ps::Particle* p = list.reset(); p;) {
            if (p == ps[drop]) {
                list.remove(p);
            } else {
                seen.push_back(p);
            }
            p = list.next();
        }
        EXPECT_EQ(seen.size(), 3u) << "drop " << drop;
        EXPECT_EQ(list.size(), 3u);
        for (int i = 0, j = 0; i < 4; ++i)
            if (i != drop) {
                // The index j moves only for particles that were kept. With drop = 1, seen must
                // hold particles 0, 2 and 3 in that order.
                EXPECT_EQ(seen[j++], ps[i]) << "drop " << drop;
            }
    }
    ps::ParticleList one;
    one.append(new ps::Particle);
    one.remove(one.reset());
    EXPECT_TRUE(one.empty());
    EXPECT_EQ(one.next(), nullptr);
}

TEST_F(TrailFixture, ParticleIsDrawnOneTickLessThanItLivesAndRisesStraightUp) {
    ps::Emitter e(app, *app.root(), 1136, 768);
    e.setParticleArt("art/starr.svg", 32, 32);
    auto* p = new ps::Particle;
    // An angle of -90 points up, where y gets smaller, so x must stay at 100 while y falls below
    // 300.
    p->x = 100, p->y = 300, p->totalFrames = 10, p->speed = 4, p->degree = -90;
    e.append(p);  // zero variance
    e.start();
    auto& layer = *e.layer->bitmap;
    ticks(9);
    EXPECT_EQ(layer.copyCount, 9);
    EXPECT_NEAR(p->x, 100, 1e-9);
    EXPECT_LT(p->y, 300);
    // The tenth tick removes the particle without drawing it, so the count stays at 9. From here
    // on p is not read again.
    ticks(1);
    EXPECT_EQ(layer.copyCount, 9);
    EXPECT_TRUE(e.particles.empty());
}

TEST(Emitter, CellIndexRoundsHalfUpAndNeverPassesTheLastCell) {
    // The cells fit 10 * (total - cur) / total, rounded half up and capped at 9. For 2 of 45 that
    // is 9.56, which rounds to 10 and is cut to 9.
    struct Case { unsigned cur, total; int cell; } cases[] = {
        {2, 45, 9},  // 9.56 would be cell 10, which the strip lacks
        {1, 40, 9},  // 9.75
        {2, 10, 8},
        {5, 10, 5},
        {10, 20, 5},  // 5.0
        {19, 20, 1},  // 0.5 goes up
        {20, 20, 0},
    };
    for (auto& c : cases) {
        ps::Particle p;
        p.currentFrame = c.cur, p.totalFrames = c.total;
        EXPECT_EQ(ps::Emitter::cellOf(p), c.cell) << c.cur << "/" << c.total;
    }
}

TEST_F(TrailFixture, FollowWithOneEmitsOnTwoTicksThenFadesAndLeaves) {
    auto target = app.createSymbol("Root");
    app.root()->addChild(target);
    ps::Trail trail(*app.root());
    trail.follow(*target, 1);
    EXPECT_EQ(app.root()->childIndex(trail.emitter().layer.get()), app.root()->numChildren() - 1);
    ticks(1);
    size_t first = trail.emitter().particles.size();
    // One tick emits five to seven sparkles, so two ticks give ten to fourteen.
    EXPECT_GE(first, 5u);
    EXPECT_LE(first, 7u);
    ticks(1);
    size_t both = trail.emitter().particles.size();
    EXPECT_GE(both, 10u);
    EXPECT_LE(both, 14u);
    ticks(1);
    EXPECT_FALSE(trail.emitting());
    EXPECT_EQ(trail.emitter().particles.size(), both);
    ticks(60);  // every sparkle lives at most 49 ticks
    EXPECT_EQ(app.root()->childIndex(trail.emitter().layer.get()), -1);
    EXPECT_EQ(app.traceLog().back(), "done");
}

TEST_F(TrailFixture, ANewTrailCancelsTheEndOfAFadingOne) {
    auto target = app.createSymbol("Root");
    app.root()->addChild(target);
    ps::Trail trail(*app.root());
    trail.follow(*target, 1);
    ticks(3);  // emission over, fading
    trail.follow(*target, 100);
    // Sixty ticks outlast the sparkles of the first trail, so its end would have taken the layer
    // away by now had it not been cancelled.
    ticks(60);
    EXPECT_TRUE(trail.emitting());
    EXPECT_NE(app.root()->childIndex(trail.emitter().layer.get()), -1);
}

TEST_F(TrailFixture, ATargetDestroyedWhileEmittingEndsTheEmission) {
    auto target = app.createSymbol("Root");
    app.root()->addChild(target);
    ps::Trail trail(*app.root());
    trail.follow(*target, 100);
    ticks(2);
    target->dispose();
    app.root()->removeChild(target.get());
    // The test gives up its own reference too, so the next tick runs without the target.
    target.reset();
    ticks(1);
    EXPECT_FALSE(trail.emitting());
}

}  // namespace
