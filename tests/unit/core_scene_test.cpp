/*
 * Builds a small content in code, one scene with seven boxes on four frames, and plays it in a
 * headless app with taps at real positions. A tap looks up the current view and the object's name
 * in the scene's tables, changes the label and starts a fade under a snapshot. Children take no
 * taps while it runs, so the tests let nine ticks pass before they tap again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Scene.h"
#include "runtime/App.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

// A scene of two rooms in a ring, a close-up of r1 and a close-up inside it.
class TestScene : public game::Scene {
public:
    // Keys join the view's label and the tapped object's name with a dot, and the value is the
    // label to go to: "r1.t_r1_top" leads from r1 to r1-top. An object without an entry, such as
    // t_nowhere, leads nowhere.
    explicit TestScene(const rt::ClipInit& init) : game::Scene(init) {
        triggerData["r1.t_r1_top"] = "r1-top";
        triggerData["r1-top.t_r1_top_in"] = "r1-top-in";
        arrowData["r1.a_right"] = "r2";
        arrowData["r2.a_left"] = "r1";
        curRoom = "r1";
    }
};

// The box exists on the frames from..to, both included: 1, 1 puts it on the first frame alone, 1,
// 4 on all of the scene's frames.
rt::Placement box(const std::string& name, double x, double y, int from, int to) {
    rt::Placement p;
    p.kind = rt::PlacementKind::Clip;
    p.symbol = "Box";
    p.name = name;
    p.base.x = x;
    p.base.y = y;
    p.from = from;
    p.to = to;
    return p;
}

std::shared_ptr<rt::Content> sceneContent() {
    auto c = std::make_shared<rt::Content>();
    rt::Symbol boxSym;
    boxSym.name = "Box";
    rt::Placement fill;
    fill.kind = rt::PlacementKind::Rect;
    fill.width = fill.height = 50;
    boxSym.children.push_back(fill);
    c->symbols["Box"] = boxSym;

    rt::Symbol scene;
    scene.name = "TestScene";
    scene.cls = "TestScene";
    scene.frames = 4;
    scene.labels = {{"r1", 1}, {"r1-top", 2}, {"r1-top-in", 3}, {"r2", 4}};
    // t_r1_top and t_r1_top_in lie on the same spot but on different frames, so a tap there means
    // a different trigger in each view.
    scene.children = {box("t_r1_top", 100, 100, 1, 1), box("t_nowhere", 200, 100, 1, 1),
                      box("plain", 300, 100, 1, 1), box("t_r1_top_in", 100, 100, 2, 2),
                      box("a_left", 0, 300, 1, 4), box("a_right", 900, 300, 1, 4), box("a_down", 450, 580, 1, 4)};
    for (int i = 0; i < static_cast<int>(scene.children.size()); ++i) scene.children[i].id = i;
    c->symbols["TestScene"] = scene;

    rt::Symbol root;
    root.name = "Root";
    rt::Placement s;
    s.kind = rt::PlacementKind::Clip;
    s.symbol = "TestScene";
    s.name = "mg1";
    root.children.push_back(s);
    c->symbols["Root"] = root;
    c->root = "Root";
    return c;
}

// The name has to match the cls of the scene symbol, or the clip would not be built as a TestScene
// and the cast in SetUp would give null.
rt::ClassRegistry sceneClasses() {
    rt::ClassRegistry reg;
    reg.add<TestScene>("TestScene");
    return reg;
}

// The member order matters: app is initialised from platform and classes, so both must be declared
// before it, and they are destroyed after it.
struct SceneTest : ::testing::Test {
    rt::headless::HeadlessPlatform platform;
    rt::ClassRegistry classes = sceneClasses();
    rt::App app{platform, sceneContent(), classes, 1};
    TestScene* scene = nullptr;

    void SetUp() override {
        app.start();
        scene = dynamic_cast<TestScene*>(app.root()->child("mg1"));
        ASSERT_NE(scene, nullptr);
    }
    // Taps the centre of the object's bounds as a point on the stage, so whatever takes input
    // there gets it. That is how a tap aimed at a trigger can end on the scene itself during a
    // fade.
    void tapName(const std::string& n) {
        rt::DisplayObject* o = scene->find(n, true);
        ASSERT_NE(o, nullptr) << n;
        rt::Rect b = o->bounds(nullptr);
        app.tapAt({b.x + b.width / 2, b.y + b.height / 2});
    }
    // The extra 0.01 keeps rounding from leaving the last tick just short of due.
    void ticks(int n) { app.advanceTo(app.now() + n * app.tickMs() + 0.01); }
    // An object that is missing from the current frame counts as hidden.
    bool shown(const std::string& n) { return scene->child(n) && scene->child(n)->visible; }
    std::string arrows() {
        return std::string(shown("a_left") ? "L" : "-") + (shown("a_down") ? "D" : "-") + (shown("a_right") ? "R" : "-");
    }
};

TEST_F(SceneTest, StartsInTheFirstRoomWithTheSideArrows) {
    EXPECT_EQ(scene->currentLabel(), "r1");
    EXPECT_EQ(scene->curRoom, "r1");
    EXPECT_TRUE(scene->roomStack.empty());
    EXPECT_EQ(arrows(), "L-R");
}

// The stack holds the views to return to and not the current one: two triggers deep it is r1,
// r1-top while r1-top-in shows. Each tap on a_down takes one step back, and the side arrows return
// only in the room itself.
TEST_F(SceneTest, TriggersStackCloseUpsAndDownStepsBackOneAtATime) {
    tapName("t_r1_top");
    EXPECT_EQ(scene->currentLabel(), "r1-top");
    EXPECT_EQ(arrows(), "-D-");
    ticks(9);
    tapName("t_r1_top_in");
    EXPECT_EQ(scene->currentLabel(), "r1-top-in");
    EXPECT_EQ(scene->roomStack, (std::vector<std::string>{"r1", "r1-top"}));
    ticks(9);
    tapName("a_down");
    EXPECT_EQ(scene->currentLabel(), "r1-top");
    EXPECT_EQ(arrows(), "-D-");
    ticks(9);
    tapName("a_down");
    EXPECT_EQ(scene->currentLabel(), "r1");
    EXPECT_EQ(arrows(), "L-R");
}

TEST_F(SceneTest, ArrowsTurnAroundTheRing) {
    tapName("a_right");
    EXPECT_EQ(scene->curRoom, "r2");
    EXPECT_EQ(scene->currentLabel(), "r2");
    ticks(9);
    tapName("a_left");
    EXPECT_EQ(scene->currentLabel(), "r1");
}

TEST_F(SceneTest, TapsThatLeadNowhereChangeNothing) {
    for (const char* n : {"t_nowhere", "plain", "a_left"}) {  // r1 has no a_left entry
        tapName(n);
        EXPECT_EQ(scene->currentLabel(), "r1") << n;
        EXPECT_FALSE(scene->fading()) << n;
        EXPECT_EQ(arrows(), "L-R") << n;
    }
    app.tap(scene->child("a_down"));  // hidden, and the stack is empty
    EXPECT_FALSE(scene->fading());
}

// The snapshot is the last child and so covers the new view while it fades. The eighth tick brings
// it to 0, but it is removed and taps come back only on the ninth.
TEST_F(SceneTest, FadeOpacitiesThenTheSnapshotGoesAndTapsComeBack) {
    tapName("t_r1_top");
    rt::DisplayObject* snap = scene->child("scene_snapshot");
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(scene->childIndex(snap), scene->numChildren() - 1);
    // Half a cosine wave over eight ticks, (1 + cos(pi * k / 8)) / 2: k = 1 gives 0.962, k = 4
    // gives 0.5 and k = 8 gives 0.
    const double expected[] = {0.962, 0.854, 0.691, 0.5, 0.309, 0.146, 0.038, 0};
    for (double a : expected) {
        ticks(1);
        EXPECT_NEAR(snap->alpha, a, 0.001);
    }
    EXPECT_FALSE(scene->mouseChildren);
    tapName("t_r1_top_in");  // still fading: the scene takes the tap as itself
    EXPECT_EQ(scene->currentLabel(), "r1-top");
    ticks(1);
    EXPECT_EQ(scene->child("scene_snapshot"), nullptr);
    EXPECT_TRUE(scene->mouseChildren);
    tapName("t_r1_top_in");
    EXPECT_EQ(scene->currentLabel(), "r1-top-in");
}

// Nine ticks must pass after the second load. Without a restart the fade would end five ticks
// after it, and with two handlers counting it would also end early.
TEST_F(SceneTest, ALoadDuringAFadeRestartsTheCountWithOneHandler) {
    scene->loadRoom("r2");
    ticks(4);
    scene->loadRoom("r1");
    ticks(8);
    EXPECT_TRUE(scene->fading());
    ticks(1);
    EXPECT_FALSE(scene->fading());
}

// The trigger's own listener runs before the tap bubbles up to the scene, so stopping it there
// leaves both label and stack untouched.
TEST_F(SceneTest, AViewThatStopsTheTapKeepsTheScene) {
    rt::DisplayObject* trigger = scene->child("t_r1_top");
    trigger->addListener(rt::EventType::Tap, *trigger, "guard", [](rt::Event& e) { e.stopPropagation(); });
    tapName("t_r1_top");
    EXPECT_EQ(scene->currentLabel(), "r1");
    EXPECT_TRUE(scene->roomStack.empty());
}

}  // namespace
