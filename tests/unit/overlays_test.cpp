// The level frame's overlays in the game's own content: the banner is drawn
// above the item viewer and the menu, so a message shown over either is
// never dimmed by its backdrop or cut by its panel.
#include <gtest/gtest.h>

#include "core/MainGame.h"
#include "levels/Levels.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

TEST(Overlays, TheBannerLiesAboveTheViewerAndTheMenuAndTakesNoTaps) {
    rt::headless::HeadlessPlatform platform;
    game::LevelCatalog catalog;
    rt::ClassRegistry registry;
    game::registerGame(registry, catalog);
    rt::App app(platform, std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json")),
                registry);
    app.start();
    auto* root = game::MainGame::of(app.stage());
    root->goToFrame(20);
    int banner = root->childIndex(root->child("msgmc"));
    ASSERT_GE(banner, 0);
    for (const char* below : {"viewmc", "menumc", "itemsbar", "menubtn", "menubtn2"})
        EXPECT_LT(root->childIndex(root->child(below)), banner) << below;

    // Shown over the open menu, the banner lets a tap through to what lies under it.
    root->showmenu();
    root->showmsg("It's locked.");
    auto* msg = root->childAs<rt::Container>("msgmc");
    rt::Rect r = msg->bounds(nullptr);
    rt::Hit hit = app.stage().hitTest({r.x + r.width / 2, r.y + r.height / 2});
    for (rt::DisplayObject* d = hit.object; d; d = d->parent()) EXPECT_NE(d, msg);
}

}  // namespace
