// Taps: hit-testing, rising to the stage, double taps; keys and the exit request.
#include <cmath>

#include "runtime/FilledRect.h"
#include "runtime/Picture.h"
#include "runtime_harness.h"

using rttest::TestApp;
using namespace rt;

namespace {

// A clip holding one filled rectangle of w x h at its origin.
std::shared_ptr<MovieClip> button(App& app, const std::string& name, double x, double y, double w, double h) {
    auto c = std::make_shared<MovieClip>(app);
    c->name = name;
    c->x = x, c->y = y;
    c->addChild(std::make_shared<FilledRect>(app, w, h, 0xFF808080));
    return c;
}

// root > panel (200 x 200 at 0,0) > btn (40 x 40 at 50,50) > knob (20 x 20 at 0,0 of btn)
struct Scene {
    explicit Scene(App& a) : app(a) {
        auto p = button(app, "panel", 0, 0, 200, 200);
        auto b = button(app, "btn", 50, 50, 40, 40);
        auto k = button(app, "knob", 0, 0, 20, 20);
        panel = p.get(), btn = b.get(), knob = k.get();
        btn->addChild(k);
        panel->addChild(b);
        app.root()->addChild(p);
    }
    std::string hitAt(double x, double y) {
        Hit h = app.stage().hitTest({x, y});
        return h.object ? h.object->name : "(none)";
    }
    App& app;
    MovieClip* panel;
    MovieClip* btn;
    MovieClip* knob;
};

TEST(RuntimeHitTest, InnermostObjectThatTakesTaps) {
    TestApp t;
    Scene s(t.start());
    EXPECT_EQ(s.hitAt(55, 55), "knob");
    EXPECT_EQ(s.hitAt(85, 85), "btn");
    EXPECT_EQ(s.hitAt(150, 150), "panel");
    EXPECT_EQ(s.hitAt(300, 250), "stage");

    s.knob->alpha = 0;  // see-through still takes taps
    EXPECT_EQ(s.hitAt(55, 55), "knob");
    s.knob->visible = false;  // hidden does not
    EXPECT_EQ(s.hitAt(55, 55), "btn");
}

TEST(RuntimeHitTest, DrawingsTakeNoTapsThemselves) {
    TestApp t;
    App& app = t.start();
    auto clip = std::make_shared<MovieClip>(app);
    clip->name = "frame";
    auto pic = std::make_shared<Picture>(app, "dot.svg", 20, 20);
    pic->name = "pic";
    auto rect = std::make_shared<FilledRect>(app, 20, 20, 0xFF000000);
    rect->name = "rect";
    rect->x = 30;
    auto label = std::make_shared<TextField>(app);
    label->name = "label";
    label->x = 60;
    clip->addChild(pic);
    clip->addChild(rect);
    clip->addChild(label);
    app.root()->addChild(clip);
    auto at = [&](double x, double y) {
        Hit h = app.stage().hitTest({x, y});
        return h.object ? h.object->name : "(none)";
    };
    EXPECT_EQ(at(5, 5), "frame");
    EXPECT_EQ(at(35, 5), "frame");
    EXPECT_EQ(at(65, 5), "frame");  // static text: a drawing too
    label->mouseEnabled = true;     // an input text takes taps itself
    EXPECT_EQ(at(65, 5), "label");
}

TEST(RuntimeHitTest, MouseSwitches) {
    TestApp t;
    Scene s(t.start());
    auto cover = button(s.app, "cover", 0, 0, 200, 200);
    s.app.root()->addChild(cover);
    EXPECT_EQ(s.hitAt(85, 85), "cover");
    cover->mouseEnabled = false;  // the tap goes through to what lies below
    EXPECT_EQ(s.hitAt(85, 85), "btn");
    EXPECT_EQ(s.hitAt(150, 150), "panel");

    s.btn->mouseEnabled = false;  // its own drawing lets taps through; its children still take them
    EXPECT_EQ(s.hitAt(85, 85), "panel");
    EXPECT_EQ(s.hitAt(55, 55), "knob");
    s.btn->mouseEnabled = true;

    s.btn->mouseChildren = false;  // the button is one object
    EXPECT_EQ(s.hitAt(55, 55), "btn");

    s.app.root()->mouseChildren = false;  // nothing below the root is tapped
    EXPECT_EQ(s.hitAt(55, 55), "root");
    EXPECT_EQ(s.hitAt(150, 150), "root");
}

TEST(RuntimeHitTest, ClipRectangleCutsHits) {
    TestApp t;
    Scene s(t.start());
    s.panel->clipRect = Rect{0, 0, 60, 60};
    EXPECT_EQ(s.hitAt(55, 55), "knob");
    EXPECT_EQ(s.hitAt(85, 85), "stage");
    EXPECT_EQ(s.hitAt(150, 150), "stage");
    s.panel->clipRect.reset();
    s.knob->clipRect = Rect{0, 0, 10, 10};
    EXPECT_EQ(s.hitAt(55, 55), "knob");
    EXPECT_EQ(s.hitAt(65, 65), "btn");
}

// Where a point of a plane turned about y by `deg`, placed at (x, y), is seen
// from the perspective centre, written out on its own.
Point seen(double u, double v, double x, double y, double deg, Point centre, double focal) {
    double r = deg * M_PI / 180.0;
    double X = x + u * std::cos(r), Y = y + v, Z = -u * std::sin(r);
    return {centre.x + focal * (X - centre.x) / (focal + Z), centre.y + focal * (Y - centre.y) / (focal + Z)};
}

TEST(RuntimeHitTest, PosedPlaneIsHitWhereItIsDrawn) {
    TestApp t;
    App& app = t.start();  // design width 400
    auto deck = std::make_shared<MovieClip>(app);
    deck->name = "deck";
    deck->perspective = Perspective{55, {200, 200}};
    auto card = button(app, "card", 200, 150, 100, 100);
    card->pose = Pose3D{0, 60, 0};
    deck->addChild(card);
    app.root()->addChild(deck);
    double focal = 200 / std::tan(27.5 * M_PI / 180.0);

    for (Point corner : {Point{0, 0}, Point{100, 0}, Point{100, 100}, Point{0, 100}}) {
        Point want = seen(corner.x, corner.y, 200, 150, 60, {200, 200}, focal);
        Point got = card->localToGlobal(corner);
        EXPECT_NEAR(got.x, want.x, 1e-6);
        EXPECT_NEAR(got.y, want.y, 1e-6);
    }
    auto at = [&](double x, double y) {
        Hit h = app.stage().hitTest({x, y});
        return h.object ? h.object->name : "(none)";
    };
    EXPECT_EQ(at(250, 200), "card");
    EXPECT_EQ(at(280, 200), "stage");  // inside the flat rectangle, outside the drawn one
    EXPECT_EQ(at(260, 140), "card");   // outside the flat rectangle, inside the drawn one
    Point back = card->globalToLocal(card->localToGlobal({70, 30}));
    EXPECT_NEAR(back.x, 70, 1e-6);
    EXPECT_NEAR(back.y, 30, 1e-6);

    // Moved into a view inside the holder at the same place, it is seen the same:
    // the perspective centre stays where the holder put it.
    auto view = std::make_shared<MovieClip>(app);
    view->x = 50, view->y = 20;
    deck->addChild(view);
    view->addChild(card);
    card->x = 150, card->y = 130;
    for (Point corner : {Point{0, 0}, Point{100, 0}, Point{100, 100}}) {
        Point want = seen(corner.x, corner.y, 200, 150, 60, {200, 200}, focal);
        Point got = card->localToGlobal(corner);
        EXPECT_NEAR(got.x, want.x, 1e-6);
        EXPECT_NEAR(got.y, want.y, 1e-6);
    }
    EXPECT_EQ(at(260, 140), "card");
}

// Taps rise from the innermost object to the stage.
struct TapLog {
    std::vector<std::string> lines;
    void hook(DisplayObject& o, const Owner& owner, bool stopHere = false) {
        o.addListener(EventType::Tap, owner, "log", [this, &o, stopHere](Event& e) {
            lines.push_back(o.name + "<" + e.target->name + ">");
            EXPECT_EQ(e.currentTarget, &o);
            if (stopHere) e.stopPropagation();
        });
    }
};

TEST(RuntimeTaps, RiseToTheStageUntilStopped) {
    TestApp t;
    Scene s(t.start());
    TapLog log;
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{s.knob, s.btn, s.panel, s.app.root(), &s.app.stage()})
        log.hook(*o, s.app);
    s.app.tapAt({55, 55});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"knob<knob>", "btn<knob>", "panel<knob>", "root<knob>", "stage<knob>"}));

    log.lines.clear();
    s.app.tap(s.btn);  // a synthetic tap rises the same way
    EXPECT_EQ(log.lines, (std::vector<std::string>{"btn<btn>", "panel<btn>", "root<btn>", "stage<btn>"}));

    log.lines.clear();
    s.panel->removeListener(EventType::Tap, s.app, "log");
    log.hook(*s.panel, s.app, true);
    s.app.tapAt({55, 55});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"knob<knob>", "btn<knob>", "panel<knob>"}));

    log.lines.clear();
    s.app.tapAt({300, 250});  // on nothing: the stage itself
    EXPECT_EQ(log.lines, (std::vector<std::string>{"stage<stage>"}));
}

TEST(RuntimeTaps, DoubleTap) {
    TestApp t;
    App& app = t.start();
    Scene s(app);
    s.btn->doubleTapEnabled = true;
    std::string seen;
    s.panel->addListener(EventType::Tap, app, "t", [&](Event& e) { seen += "T:" + e.target->name + " "; });
    s.panel->addListener(EventType::DoubleTap, app, "d", [&](Event& e) { seen += "D:" + e.target->name + " "; });

    struct Step {
        double at;
        Point where;
    };
    auto run = [&](std::vector<Step> steps) {
        seen.clear();
        for (auto& st : steps) {
            app.advanceTo(st.at);
            app.tapAt(st.where);
        }
        return seen;
    };
    Point onBtn{85, 85}, onPanel{150, 150};
    EXPECT_EQ(run({{1000, onBtn}, {1400, onBtn}, {1500, onBtn}}), "T:btn D:btn T:btn ");
    EXPECT_EQ(run({{3000, onBtn}, {3401, onBtn}}), "T:btn T:btn ");                  // too slow
    EXPECT_EQ(run({{5000, onBtn}, {5100, onPanel}, {5200, onBtn}}), "T:btn T:panel T:btn ");  // another object between
    EXPECT_EQ(run({{7000, onPanel}, {7100, onPanel}}), "T:panel T:panel ");           // not enabled there
    seen.clear();
    app.advanceTo(9000);
    app.tap(s.btn);
    app.advanceTo(9100);
    app.tap(s.btn);
    EXPECT_EQ(seen, "T:btn D:btn ");
}

TEST(RuntimeKeys, ExitRequestCanBeRefused) {
    TestApp t;
    App& app = t.start();
    int exits = 0;
    bool refuse = true;
    app.stage().addListener(EventType::Exiting, app, "keep", [&](Event& e) {
        if (refuse) e.preventDefault();
    });
    app.stage().addListener(EventType::Exit, app, "bye", [&](Event&) { ++exits; });

    app.requestExit();
    EXPECT_FALSE(app.quit());
    EXPECT_EQ(exits, 0);
    refuse = false;
    app.requestExit();
    EXPECT_TRUE(app.quit());
    EXPECT_EQ(exits, 1);
    app.requestExit();
    EXPECT_EQ(exits, 1);
}

TEST(RuntimeKeys, BackKeyLeavesUnlessKept) {
    struct Case {
        Key key;
        bool keyListenerKeeps;
        bool quits;
    };
    for (Case c : {Case{Key::Back, false, true}, Case{Key::Exit, false, true}, Case{Key::Back, true, false},
                   Case{Key::Menu, false, false}}) {
        TestApp t;
        App& app = t.start();
        int downs = 0;
        app.stage().addListener(EventType::KeyDown, app, "k", [&](Event& e) {
            ++downs;
            if (c.keyListenerKeeps) e.preventDefault();
        });
        app.key(c.key);
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(app.quit(), c.quits) << int(c.key) << " kept=" << c.keyListenerKeeps;
    }
}

}  // namespace
