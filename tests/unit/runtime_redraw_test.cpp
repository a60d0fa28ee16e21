// What asks for a new frame: only a change to something that shows.
#include <functional>

#include "runtime/FilledRect.h"
#include "runtime/Picture.h"
#include "runtime/TextField.h"
#include "runtime_harness.h"

using rttest::TestApp;
using namespace rt;

namespace {

// The app started and presented once; `box` and `film` stand on the root.
struct Presented {
    // Members initialise in declaration order, which matters here: start() creates the app that
    // place() then uses, so t and app must stay above box and film.
    TestApp t;
    App& app = t.start();
    MovieClip* box = t.place("box");
    MovieClip* film = t.place("film");
    TextField* label = nullptr;
    Picture* layer = nullptr;

    // The raw pointers label and layer stay valid after the constructor because the root's child
    // list shares ownership of both objects.
    Presented() {
        auto text = std::make_shared<TextField>(app);
        text->text = "one";
        label = text.get();
        app.root()->addChild(text);
        auto pic = std::make_shared<Picture>(app, std::make_shared<BitmapData>(50, 50, true));
        layer = pic.get();
        app.root()->addChild(pic);
        // Ticks run first and the frame is marked as presented last, so whatever building the
        // scene marked as changed is cleared and a test starts from an unchanged screen at time
        // 100.
        app.advanceTo(100);
        app.screenPresented();
    }
};

TEST(RuntimeRedraw, AStillScreenAsksForNoFrame) {
    Presented s;
    // A clip that plays but whose frames all look the same, timers and tick hooks.
    MovieClip* blink = s.t.place("blink");
    // place() leaves a clip stopped, so it has to be set playing again; the screenPresented()
    // after it clears the change made by adding the clip.
    blink->play();
    s.app.screenPresented();
    int hooks = 0, timers = 0, loops = 0;
    blink->addFrameScript(2, [&] { ++loops; });
    s.app.onTick(s.app, "count", [&] { ++hooks; });
    s.app.timers().every(s.app, 250, [&] { ++timers; });
    s.app.advanceTo(5000);
    // advanceTo() takes an absolute time, so from 100 to 5000 there are 4900 ms: about 49 ticks
    // and 19 runs of the 250 ms timer. The bounds sit well below that and only prove that work
    // really went on while the screen stayed unchanged.
    EXPECT_GT(hooks, 40);  // 10 ticks a second
    EXPECT_GT(timers, 10);
    EXPECT_GT(loops, 10);
    EXPECT_FALSE(s.app.screenChanged());
}

// One change applied to a newly built Presented; shows is what screenChanged() must return
// straight afterwards.
struct ChangeCase {
    const char* what;
    std::function<void(Presented&)> change;
    bool shows;
};

TEST(RuntimeRedraw, WhatShowsMarksTheScreenAndNothingElseDoes) {
    const ChangeCase cases[] = {
        {"a new x", [](Presented& s) { s.box->x = 5; }, true},
        {"the same x again", [](Presented& s) { s.box->x = 0; }, false},
        {"a step of alpha", [](Presented& s) { s.box->alpha -= 0.1; }, true},
        {"hidden", [](Presented& s) { s.box->visible = false; }, true},
        {"a blend mode", [](Presented& s) { s.box->blend = BlendMode::Add; }, true},
        {"a clip rectangle", [](Presented& s) { s.box->clipRect = Rect{0, 0, 10, 10}; }, true},
        {"a 3D pose", [](Presented& s) { s.box->pose = Pose3D{0, 30, 0}; }, true},
        {"a perspective", [](Presented& s) { s.film->perspective = Perspective{}; }, true},
        {"a text", [](Presented& s) { s.label->text = "two"; }, true},
        {"the same text", [](Presented& s) { s.label->text = "one"; }, false},
        {"a text colour", [](Presented& s) { s.label->color = 0xFF0000; }, true},
        {"a rectangle colour", [](Presented& s) { s.box->childAs<FilledRect>("fill")->color = 0xFF00FF00; }, true},
        {"a child added", [](Presented& s) { s.t.place("dot"); }, true},
        {"a child removed", [](Presented& s) { s.app.root()->removeChild(s.box); }, true},
        {"a child moved up", [](Presented& s) { s.app.root()->moveToTop(s.box); }, true},
        {"a frame that shows other children", [](Presented& s) { s.film->gotoAndStop("mid"); }, true},
        {"a bitmap drawn into", [](Presented& s) {
             // The picture keeps the same bitmap object, so the change has to be noticed from its
             // pixels being drawn into.
             s.app.platform().bitmaps().fillRect(*s.layer->bitmap, {0, 0, 5, 5}, 0xFFFFFFFF);
         }, true},
        {"the stage resized", [](Presented& s) { s.app.resize(800, 600); }, true},
        {"a change below a hidden clip", [](Presented& s) {
             // Hiding the clip is itself a visible change, so it is presented first; only the move
             // of the hidden child is then measured.
             s.box->visible = false;
             s.app.screenPresented();
             s.box->childAs<FilledRect>("fill")->x = 40;
         }, false},
        {"a change below a clip faded out", [](Presented& s) {
             s.film->alpha = 0;
             s.app.screenPresented();
             s.film->gotoAndStop("end");
         }, false},
        {"a change off the stage", [](Presented& s) {
             // The clip is never added to the root, so nothing done to it can show.
             auto loose = s.app.createSymbol("box");
             s.app.screenPresented();
             loose->x = 30;
             loose->childAs<FilledRect>("fill")->color = 0xFF000000;
         }, false},
        {"a name, a tap switch", [](Presented& s) {
             s.box->name = "crate";
             s.box->mouseEnabled = false;
             s.film->mouseChildren = false;
         }, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no change carries over to the next one.
        Presented s;
        ASSERT_FALSE(s.app.screenChanged());
        c.change(s);
        EXPECT_EQ(s.app.screenChanged(), c.shows);
        // Once presented, a further second of ticks, from 100 to 1100, must not mark the screen
        // again: one change asks for one frame, not a stream of them.
        s.app.screenPresented();
        s.app.advanceTo(s.app.now() + 1000);
        EXPECT_FALSE(s.app.screenChanged()) << "and then still";
    }
}

}  // namespace
