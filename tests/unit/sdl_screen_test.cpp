// The SDL renderer, seen through its screenshots: colours at chosen points.
#ifdef GAME_HAS_SDL
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/FilledRect.h"
#include "runtime/Picture.h"
#include "runtime/TextField.h"
#include "runtime/headless/HeadlessPlatform.h"
#include "runtime/sdl/ArtCache.h"
#include "runtime/sdl/BitmapSurface.h"
#include "runtime/sdl/Screenshot.h"
#include "runtime/sdl/SdlBitmaps.h"
#include "runtime/sdl/SdlRenderer.h"

namespace {
namespace fs = std::filesystem;

// Signed channels, so that at() can answer -1 for a point that has no pixel.
struct Rgb {
    int r, g, b;
};

// Lets a failed check print the colour it found.
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// The stage of the fixture screen, started headless.
class SdlScreen : public ::testing::Test {
protected:
    // Loads the fixture and starts the app on the headless platform. The screenshot goes to the
    // platform's data folder.
    void SetUp() override {
        content = std::make_shared<const rt::Content>(rt::ContentLoader::load(fs::path(FIXTURES_DIR) / "sdl/game.json"));
        app = std::make_unique<rt::App>(platform, content, registry);
        app->start();
        file = (platform.dataDir() / "shot.png").string();
    }
    void TearDown() override {
        // Tests that draw to their own surface take no shot, so there may be nothing to free.
        if (shot) SDL_FreeSurface(shot);
    }

    // Saves the stage as a PNG and loads it back, so the checks see what a real screenshot holds.
    // The previous shot is freed first, so a test may call this as often as it likes.
    void takeShot() {
        if (shot) SDL_FreeSurface(shot);
        std::string error;
        ASSERT_TRUE(rt::sdl::savePng(*app, file, error)) << error;
        SDL_Surface* raw = IMG_Load(file.c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        // Brings whatever format the PNG loaded as to 32 bits a pixel, which at() relies on when
        // it reads the memory.
        shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
    }
    // Truncates to whole pixels. A point outside the shot, or asked for before one is taken, gives
    // -1 in each channel, far from the colours these tests look for.
    Rgb at(double x, double y) const {
        int xi = static_cast<int>(x), yi = static_cast<int>(y);
        if (!shot || xi < 0 || yi < 0 || xi >= shot->w || yi >= shot->h) return {-1, -1, -1};
        // Rows are pitch bytes apart, which may be more than width * 4.
        auto* row = static_cast<const uint8_t*>(shot->pixels) + yi * shot->pitch;
        uint32_t p = reinterpret_cast<const uint32_t*>(row)[xi];
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    rt::DisplayObject& object(const std::string& name) {
        rt::DisplayObject* o = app->root()->find(name, false);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    // Declared before app, and so destroyed after it, since app is built from the platform, the
    // registry and the content.
    rt::headless::HeadlessPlatform platform;
    rt::ClassRegistry registry;
    std::shared_ptr<const rt::Content> content;
    std::unique_ptr<rt::App> app;
    std::string file;
    SDL_Surface* shot = nullptr;
};

// Compares channel by channel; the tolerance takes up rounding in blending and scaling.
bool near(Rgb a, Rgb b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

const Rgb kStage{0x20, 0x30, 0x40}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

TEST_F(SdlScreen, DrawsEachKindOfObjectWhereItStands) {
    takeShot();
    // A failed ASSERT inside takeShot() ends only that function, so the test checks for itself
    // that there is a shot to read.
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1136);
    EXPECT_EQ(shot->h, 640);
    // Half alpha, worked out: white over the stage's (32, 48, 64) gives (255 + 32) / 2 = 143.5,
    // and in the same way 151.5 and 159.5, cut to 143, 151 and 159.
    struct Case {
        const char* what;
        double x, y;
        Rgb want;
    } cases[] = {
        {"stage colour outside everything", 50, 50, kStage},
        {"rectangle", 150, 150, kRed},
        {"just right of the rectangle", 305, 150, kStage},
        {"svg art, its yellow corner", 410, 110, kYellow},
        {"svg art, its blue rest", 480, 180, kBlue},
        {"art turned 90 degrees: yellow corner now top right", 440, 260, kYellow},
        {"art turned 90 degrees: blue", 430, 330, kBlue},
        {"art turned 90 degrees: nothing left of its old place", 460, 260, kStage},
        {"clipped child inside its clip", 625, 125, kGreen},
        {"clipped child outside its clip", 675, 175, kStage},
        {"additive child adds to what is below", 850, 150, Rgb{0x80, 0x80, 0}},
        {"half alpha over the stage", 1000, 150, Rgb{143, 151, 159}},
    };
    for (auto& c : cases) EXPECT_TRUE(near(at(c.x, c.y), c.want)) << c.what << ": got " << at(c.x, c.y) << " want " << c.want;
}

TEST_F(SdlScreen, ProjectsA3DPoseThroughItsMatrix) {
    takeShot();
    rt::DisplayObject& face = object("face");
    // Sample through the same matrix the taps use.
    rt::Point yellow = face.localToGlobal({25, 25}), blue = face.localToGlobal({75, 75});
    // The tolerance is wider here, as a projected picture is resampled.
    EXPECT_TRUE(near(at(yellow.x, yellow.y), kYellow, 6)) << at(yellow.x, yellow.y);
    EXPECT_TRUE(near(at(blue.x, blue.y), kBlue, 6)) << at(blue.x, blue.y);
    // Turned about y, the card is narrower than its 100 pixels.
    rt::Point right = face.localToGlobal({100, 50});
    EXPECT_LT(right.x, 650 + 45);
    // Four pixels beyond the projected right edge the stage must show again, so the drawing ends
    // where localToGlobal says it does.
    EXPECT_TRUE(near(at(right.x + 4, right.y), kStage)) << at(right.x + 4, right.y);
}

TEST_F(SdlScreen, TextIsDrawnInsideItsBoxAndCentred) {
    takeShot();
    // Counts the nearly white pixels and sums their x; the mean shows where the text is centred
    // without depending on the glyphs.
    long count = 0;
    double sumX = 0;
    for (int y = 300; y < 360; ++y)
        for (int x = 100; x < 400; ++x)
            if (Rgb c = at(x, y); c.r > 200 && c.g > 200 && c.b > 200) ++count, sumX += x;
    // Also guards the division below: with no text drawn the count would be 0.
    ASSERT_GT(count, 100);
    EXPECT_NEAR(sumX / count, 250, 15);  // centre of the 300-pixel box at x 100
    // Nothing white outside the box row.
    for (int x = 100; x < 400; ++x) EXPECT_TRUE(near(at(x, 365), kStage)) << x;
}

TEST_F(SdlScreen, FollowsChangesAndStageSize) {
    object("red").visible = false;
    object("tile").x = 0;
    // All three changes are made after start() and before the shot, which must take both the
    // objects and the new size from the app as it is now.
    app->resize(400, 300);
    takeShot();
    EXPECT_EQ(shot->w, 400);
    EXPECT_EQ(shot->h, 300);
    EXPECT_TRUE(near(at(150, 150), kStage)) << at(150, 150);
    // The tile's yellow corner, found near x 410 in the fixture's own layout, shows at x 10 now
    // that the tile stands at 0.
    EXPECT_TRUE(near(at(10, 110), kYellow)) << at(10, 110);
    // Many shots in one process.
    for (int i = 0; i < 3; ++i) takeShot();
    EXPECT_TRUE(near(at(10, 110), kYellow));
}

TEST_F(SdlScreen, ArtIsRasterisedOncePerPixelSize) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        // The inner scope ends the painter before SDL_DestroyRenderer, because its textures belong
        // to that renderer.
        rt::sdl::SdlRenderer painter(r, [](const std::string&) {});
        painter.renderStage(app->stage());
        int first = painter.rasterisations();
        EXPECT_EQ(first, 3);  // the tile at 100x100, turned at 100x50, and the posed card
        for (int i = 0; i < 5; ++i) painter.renderStage(app->stage());
        // Five more frames of the same stage add nothing: the art comes from the cache.
        EXPECT_EQ(painter.rasterisations(), first);
        object("tile").scaleX = object("tile").scaleY = 2;
        painter.renderStage(app->stage());
        painter.renderStage(app->stage());
        // Twice the scale is one new pixel size, so one more picture is made, and the second frame
        // already finds it.
        EXPECT_EQ(painter.rasterisations(), first + 1);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// A renderer that keeps its pixels redraws only where the frame differs, and
// what it shows then is what a whole redraw would show.
TEST_F(SdlScreen, RedrawsOnlyWhatChangedAndShowsTheSame) {
    struct Target {
        // Set up before r, which draws into this surface; the destructor goes the other way and
        // ends the renderer first.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        ~Target() {
            SDL_DestroyRenderer(r);
            SDL_FreeSurface(s);
        }
        // Compares row by row and only width * 4 bytes, because padding at the end of a row may
        // differ between surfaces.
        bool sameAs(const Target& o) const {
            for (int y = 0; y < s->h; ++y)
                if (std::memcmp(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                                static_cast<uint8_t*>(o.s->pixels) + y * o.s->pitch, static_cast<size_t>(s->w) * 4))
                    return false;
            return true;
        }
    };
    // mostPixels is an upper bound with some room around the object, not an exact count. Only
    // "nothing" is strict: an unchanged frame draws 0 pixels. The changes pile up, as each case
    // starts from the stage the earlier ones left.
    struct Case {
        const char* what;
        std::function<void()> change;
        long mostPixels;
    } cases[] = {
        {"nothing", [] {}, 0},
        {"a picture moved", [&] { object("tile").x = 420; }, 130 * 110},
        {"a rectangle recoloured", [&] { object("red").alpha = 0.5; }, 210 * 110},
        {"a turned picture moved", [&] { object("turned").y = 240; }, 70 * 120},
        {"a text changed", [&] { static_cast<rt::TextField&>(object("hello")).text = "Bye"; }, 320 * 80},
        {"an object hidden", [&] { object("faded").visible = false; }, 110 * 110},
        {"a posed card turned further", [&] { object("card").pose = rt::Pose3D{0, 55, 0}; }, 200 * 200},
        {"the stage colour", [&] { app->stage().color = 0xFF000000; }, 1136 * 640},
    };
    Target kept;
    ASSERT_NE(kept.r, nullptr);
    // Lives through all the cases, so its target is built up from partial redraws, while each case
    // compares it with a newly made one.
    rt::sdl::SdlRenderer painter(kept.r, [](const std::string&) {});
    painter.renderStage(app->stage());
    // The first frame has nothing to compare with and covers the stage: 1136 * 640 = 727040
    // pixels.
    EXPECT_EQ(painter.pixelsDrawn(), 1136 * 640);
    painter.renderStage(app->stage());  // the turned picture, now copied from a texture turned once
    EXPECT_LE(painter.pixelsDrawn(), 70 * 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        painter.renderStage(app->stage());
        EXPECT_LE(painter.pixelsDrawn(), c.mostPixels);
        // A fresh renderer's second frame, drawn whole: turned art comes from the cache then, too.
        Target fresh;
        rt::sdl::SdlRenderer whole(fresh.r, [](const std::string&) {});
        whole.renderStage(app->stage());
        // Without this the second frame would find nothing changed and draw nothing, leaving the
        // first frame's pixels to be compared.
        whole.invalidate();
        whole.renderStage(app->stage());
        // Byte for byte, with no tolerance: one stale or slightly different pixel in the kept
        // target fails the case.
        EXPECT_TRUE(kept.sameAs(fresh));
    }
    painter.invalidate();
    painter.renderStage(app->stage());
    // Nothing changed since the last case, so only invalidate() can have caused the full redraw.
    EXPECT_EQ(painter.pixelsDrawn(), 1136 * 640);
}

// The cache keeps to its bound by dropping what the last frame did not draw,
// and lets go of what no frame drew for a while: a screen left is released.
TEST_F(SdlScreen, ArtCacheKeepsToItsBoundAndReleasesWhatIsNoLongerDrawn) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        // One tile is 100 * 100 * 4 = 40000 bytes, so the cache below may hold 120000.
        const size_t tile = 100 * 100 * 4;
        rt::sdl::ArtCache cache(r, [](const std::string&) {}, 3 * tile);
        // Plays one frame: asks for the tile at each width, then ends the frame, from which the
        // cache learns what was in use. A different width makes a separate entry, though 100, 101
        // and 103 each count as one tile in the checks.
        auto frame = [&](std::initializer_list<int> sizes) {
            for (int s : sizes) EXPECT_NE(cache.art(content->dir, "tile.svg", s, 100).texture, nullptr);
            cache.endFrame();
        };
        frame({100, 101});  // one screen
        EXPECT_EQ(cache.bytes(), 2 * tile);
        frame({102, 103});  // the next: past the bound, the first screen goes
        EXPECT_LE(cache.bytes(), 3 * tile);
        // Four entries would take 160000 bytes, so one of the first screen's two is dropped and
        // three remain.
        EXPECT_EQ(cache.entries(), 3u);
        int made = cache.rasterisations();
        frame({102, 103});
        EXPECT_EQ(cache.rasterisations(), made);  // what the screen draws stays
        frame({100, 101, 102, 103});  // a frame bigger than the bound keeps what it draws
        // Four in use go past the 120000 bytes: the bound gives way before a picture the current
        // frame draws.
        EXPECT_EQ(cache.entries(), 4u);
        // One frame more than kKeepFrames with only width 103 in use. The bound alone would let
        // three entries stay, so the last drop to one comes from age.
        for (long i = 0; i <= rt::sdl::ArtCache::kKeepFrames; ++i) frame({103});
        EXPECT_EQ(cache.entries(), 1u);
        EXPECT_EQ(cache.bytes(), tile);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

TEST_F(SdlScreen, MissingArtDrawsNothingAndTracesOnce) {
    auto pic = std::make_shared<rt::Picture>(*app, "no-such.svg", 50, 50);
    app->root()->addChild(pic);
    auto pic2 = std::make_shared<rt::Picture>(*app, "no-such.svg", 50, 50);
    pic2->x = 100;
    app->root()->addChild(pic2);
    takeShot();
    takeShot();
    // The point lies inside the first missing picture, where the stage colour must show through.
    EXPECT_TRUE(near(at(10, 10), kStage));
    int traced = 0;
    for (auto& line : app->traceLog()) traced += line.find("no-such.svg") != std::string::npos;
    EXPECT_EQ(traced, 2);  // once per renderer, and each shot has its own
}

// Pixel work on bitmaps, shown through a Picture of the bitmap.
TEST_F(SdlScreen, BitmapsFillCopyThroughAMaskAndSnapshot) {
    rt::sdl::SdlBitmaps bitmaps(content->dir);
    auto mask = std::make_shared<rt::BitmapData>(640, 64, true);
    // Ten cells of 64 pixels with rising alpha, cut to a whole number: cell 1 is 25 (0x19), cell 5
    // is 127 (0x7F), cell 9 is 229 (0xE5).
    for (int i = 0; i < 10; ++i)
        bitmaps.fillRect(*mask, {64.0 * i, 0, 64, 64}, static_cast<uint32_t>(255 * i * 0.1) << 24 | 0xFFFF00);
    auto layer = std::make_shared<rt::BitmapData>(300, 200, true);
    // Filling the whole bitmap with 0 counts as a clear, which clearCount shows.
    bitmaps.fillRect(*layer, {0, 0, 300, 200}, 0);
    EXPECT_EQ(layer->clearCount, 1);
    // The last argument is where reading starts in the mask. It has 64 rows, so a copy placed at y
    // 10 ends at y 74, and the point (20, 80) stays empty.
    bitmaps.copyMasked(*layer, "tile.svg", 100, 100, {10, 10}, *mask, {64.0 * 5, 0});    // cell 5: alpha 127
    // Layer x 220 is 70 pixels into the copy, which is mask x 70 and so cell 1.
    bitmaps.copyMasked(*layer, "tile.svg", 100, 100, {150, 10}, *mask, {0, 0});          // cells 0 and 1
    // Layer x 250 is mask x 576 + 70 = 646, beyond the mask's 640, so nothing is copied there.
    bitmaps.copyMasked(*layer, "tile.svg", 100, 100, {180, 100}, *mask, {64.0 * 9, 0});  // cell 9, then past the mask
    // Points at the layer's live pixels, so the later copy can be checked through the same
    // pointer.
    const auto* s = rt::sdl::BitmapSurface::peek(*layer);
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* what;
        int x, y;
        uint32_t want;
    } cases[] = {
        {"yellow at cell 5's alpha", 20, 20, 0x7FFFFF00u},
        {"blue part, same cell", 60, 60, 0x7F0000FFu},
        {"below the mask's 64 rows", 20, 80, 0u},
        {"outside the copy", 5, 5, 0u},
        {"cell 0 hides", 160, 20, 0u},
        {"cell 1 shows a little", 220, 20, 0x190000FFu},
        {"cell 9", 190, 110, 0xE5FFFF00u},
        {"past the mask's right edge", 250, 110, 0u},
    };
    for (auto& c : cases) EXPECT_EQ(s->pixel(c.x, c.y), c.want) << c.what;
    // Over what the layer already holds.
    bitmaps.copyMasked(*layer, "tile.svg", 100, 100, {10, 10}, *mask, {64.0 * 5, 0});
    // The second copy blends over the first: 127 + 127 * (255 - 127) / 255 is about 191.
    EXPECT_NEAR(static_cast<double>(s->pixel(20, 20) >> 24), 191, 1);

    auto pic = std::make_shared<rt::Picture>(*app, layer);
    pic->x = 0, pic->y = 400;
    app->root()->addChild(pic);
    takeShot();
    // Red, for example: 255 * 191/255 + 32 * 64/255 is about 199.
    EXPECT_TRUE(near(at(20, 420), Rgb{199, 203, 16}, 4)) << at(20, 420);  // yellow at 191/255 over the stage
    EXPECT_TRUE(near(at(5, 405), kStage)) << at(5, 405);
    // The layer changes: the picture shows the change.
    bitmaps.fillRect(*layer, {0, 0, 300, 200}, 0xFF00FF00);
    takeShot();
    EXPECT_TRUE(near(at(5, 405), kGreen)) << at(5, 405);

    // draw() takes the root object and not the stage, so places where nothing stands stay
    // transparent.
    auto snap = std::make_shared<rt::BitmapData>(1136, 640, true);
    bitmaps.draw(*snap, *app->root());
    EXPECT_EQ(snap->drawCount, 1);
    const auto* sn = rt::sdl::BitmapSurface::peek(*snap);
    EXPECT_EQ(sn->pixel(150, 150), 0xFFFF0000u);  // the red rectangle
    EXPECT_EQ(sn->pixel(50, 50), 0u);              // no stage colour in a snapshot
}

}  // namespace
#endif
