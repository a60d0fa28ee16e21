/*
 * Writes small content files into a temporary folder, loads them and runs them on a headless app,
 * to check what a symbol's author may set: pictures that ignore taps, stops on a timeline, and the
 * message for a stop that does not exist. One helper holds the files and the other loads them and
 * starts an app on the result.
 */
#include "runtime_harness.h"

#include "runtime/ContentLoader.h"

namespace {

// Content written on the spot: an entry file and one symbols file.
struct InlineContent {
    rttest::TempDir dir;
    // The text must be a whole JSON object that maps symbol names to symbols, since it is pasted
    // in as the value of "symbols".
    explicit InlineContent(const std::string& symbols) {
        dir.write("game.json", R"({"width": 200, "height": 200, "root": "main", "include": ["s.json"]})");
        dir.write("s.json", "{\"symbols\": " + symbols + "}");
        dir.write("dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
    }
    std::shared_ptr<const rt::Content> load() const {
        return std::make_shared<const rt::Content>(rt::ContentLoader::load(dir.path / "game.json"));
    }
};

struct InlineApp {
    explicit InlineApp(const InlineContent& c) : content(c.load()), app(platform, content, registry) { app.start(); }
    rt::headless::HeadlessPlatform platform;
    std::shared_ptr<const rt::Content> content;
    rt::ClassRegistry registry;
    // Members are built in the order they are declared, so the app comes after the three it is
    // built from.
    rt::App app;
    void ticks(int n) { app.advanceTo(app.now() + n * app.tickMs() + 0.01); }
};

TEST(RuntimeAuthoring, APictureThatTakesNoTapsLetsThemThrough) {
    InlineContent c(R"({
        "main": {"children": [
            {"name": "under", "symbol": "box"},
            {"name": "glass", "symbol": "pane"}]},
        "box": {"children": [{"rect": true, "width": 100, "height": 100}]},
        "pane": {"children": [{"art": "dot.svg", "width": 100, "height": 100, "mouse": false}]}})");
    InlineApp a(c);
    // Both boxes cover this point and glass is the later child, so it would take the hit if its
    // picture took taps.
    rt::Hit h = a.app.stage().hitTest({50, 50});
    ASSERT_NE(h.object, nullptr);
    EXPECT_EQ(h.object->name, "under");
}

TEST(RuntimeAuthoring, AuthoredStopsHaltAPlayingTimeline) {
    InlineContent c(R"({
        "main": {"children": [{"name": "fade", "symbol": "fade"}, {"name": "rest", "symbol": "rest"}]},
        "fade": {"frames": 5, "stops": [4]},
        "rest": {"frames": 3, "stops": [1]}})");
    InlineApp a(c);
    auto* fade = a.app.root()->childAs<rt::MovieClip>("fade");
    auto* rest = a.app.root()->childAs<rt::MovieClip>("rest");
    EXPECT_FALSE(rest->playing());  // a stop on frame 1 holds from the start
    // Six ticks are more than the five frames, so only the stop can explain frame 4.
    a.ticks(6);
    EXPECT_EQ(fade->currentFrame(), 4);
    EXPECT_FALSE(fade->playing());
    fade->gotoAndPlay(1);  // played again from the start, it runs to the stop again
    a.ticks(2);
    EXPECT_EQ(fade->currentFrame(), 3);
    a.ticks(3);
    EXPECT_EQ(fade->currentFrame(), 4);
    EXPECT_EQ(rest->currentFrame(), 1);
}

TEST(RuntimeAuthoring, AStopOutsideTheFramesIsNamed) {
    // The timeline has three frames, so 4 is the first frame past its end.
    InlineContent c(R"({"main": {"frames": 3, "stops": [4]}})");
    try {
        c.load();
        FAIL() << "loaded";
    } catch (const rt::ContentError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("s.json"), std::string::npos) << m;
        EXPECT_NE(m.find("symbol 'main'"), std::string::npos) << m;
        EXPECT_NE(m.find("field 'stops'"), std::string::npos) << m;
    }
}

}  // namespace
