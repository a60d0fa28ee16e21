// What lies over a level's views: its hint bubbles, its arrows and the
// banner stay on the level's own area, clear of the two corner buttons and of
// the bar, on every frame of every level and in both bar layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/Levels.h"
#include "core/MainGame.h"
#include "core/Scene.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/MovieClip.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

const std::shared_ptr<const rt::Content>& gameContent() {
    static const auto c = std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json"));
    return c;
}

bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const rt::Rect& a, const rt::Rect& area) {
    return a.x >= area.x && a.y >= area.y && a.x + a.width <= area.x + area.width &&
           a.y + a.height <= area.y + area.height;
}

void collect(rt::DisplayObject& o, std::vector<rt::DisplayObject*>& out) {
    const std::string& n = o.name;
    if (n.rfind("tip_", 0) == 0 || n == "a_left" || n == "a_right" || n == "a_down") out.push_back(&o);
    if (auto* c = dynamic_cast<rt::Container*>(&o))
        for (auto& child : c->children()) collect(*child, out);
}

// Everywhere the object is drawn over its own animation: a hint bobs.
rt::Rect reach(rt::DisplayObject& o, const rt::DisplayObject& space) {
    rt::Rect r = o.bounds(&space);
    auto* clip = dynamic_cast<rt::MovieClip*>(&o);
    if (!clip) return r;
    int at = clip->currentFrame();
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(f);
        r = r.united(clip->bounds(&space));
    }
    clip->gotoAndStop(at);
    return r;
}

TEST(Overlays, HintsArrowsAndBannerStayClearOfTheCornerButtonsAndTheBar) {
    struct Level {
        int rootFrame;
        const char* scene;
    } levels[] = {{20, "mg0"}, {10, "mg1"}, {11, "mg2"}, {12, "mg3"}, {13, "mg4"}, {14, "mg5"},
                  {15, "mg6"}, {16, "mg7"}, {17, "mg8"}, {18, "mg9"}, {19, "mg10"}};
    const rt::Rect levelArea{0, 0, 1024, 640};  // the bar lies right of it or below it
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{1024, 768}}) {
        for (const Level& lv : levels) {
            rt::headless::HeadlessPlatform platform;
            game::LevelCatalog catalog;  // outlives the app built on it
            rt::ClassRegistry registry;
            game::registerGame(registry, catalog);
            rt::App app(platform, gameContent(), registry);
            app.start();
            app.resize(w, h);
            game::MainGame* root = game::MainGame::of(app.stage());
            root->goToFrame(lv.rootFrame);
            app.advanceTo(app.now() + 2 * app.tickMs());
            auto* scene = root->childAs<game::Scene>(lv.scene);
            ASSERT_NE(scene, nullptr) << lv.scene;
            std::vector<rt::Rect> corners = {root->child("menubtn")->bounds(root), root->child("menubtn2")->bounds(root)};
            auto* bannerClip = root->childAs<rt::MovieClip>("msgmc");
            bannerClip->gotoAndStop(9);  // where it rests while it shows a message
            rt::Rect banner = bannerClip->bounds(root);
            EXPECT_TRUE(inside(banner, levelArea)) << w << "x" << h;
            for (const rt::Rect& c : corners) EXPECT_FALSE(overlap(banner, c));
            for (int f = 1; f <= scene->totalFrames(); ++f) {
                scene->gotoAndStop(f);
                std::vector<rt::DisplayObject*> over;
                collect(*scene, over);
                for (rt::DisplayObject* o : over) {
                    rt::Rect b = reach(*o, *root);
                    SCOPED_TRACE(std::string(lv.scene) + " " + scene->currentLabel() + " " + o->name + " at " +
                                 std::to_string(w) + "x" + std::to_string(h));
                    EXPECT_TRUE(inside(b, levelArea));
                    for (const rt::Rect& c : corners) EXPECT_FALSE(overlap(b, c));
                }
            }
        }
    }
}

}  // namespace
