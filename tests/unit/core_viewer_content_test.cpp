// The item viewer on the game's own content: every item shows one picture,
// or, where a level places a view on the item's frame, the view alone.
#include <gtest/gtest.h>

#include <memory>

#include "levels/Levels.h"
#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "core/Viewmc.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/Picture.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

TEST(ViewerContent, AnItemFrameShowsItsPictureOrItsViewNeverBoth) {
    auto content = std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json"));
    rt::headless::HeadlessPlatform platform;
    game::LevelCatalog catalog;  // outlives the app built on it
    rt::ClassRegistry registry;
    game::registerGame(registry, catalog);
    rt::App app(platform, content, registry);
    app.start();
    game::MainGame* root = game::MainGame::of(app.stage());
    root->goToFrame(20);
    auto* viewer = root->childAs<game::Viewmc>("viewmc");
    ASSERT_NE(viewer, nullptr);
    int views = 0;
    for (const std::string& name : game::ItemsBar::itemsArray()) {
        viewer->open(name);
        int pictures = 0, clips = 0;
        for (auto& c : viewer->itemsmc()->children()) {
            if (!c->visible) continue;
            if (dynamic_cast<rt::Picture*>(c.get())) ++pictures;
            else if (dynamic_cast<rt::MovieClip*>(c.get())) ++clips;
        }
        views += clips;
        EXPECT_EQ(pictures, clips ? 0 : 1) << name;
        viewer->close();
    }
    EXPECT_GE(views, 2);  // the paper's and the round lid's views at least
}

}  // namespace
