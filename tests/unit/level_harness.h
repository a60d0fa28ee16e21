#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "core/Scene.h"
#include "core/View.h"
#include "levels/Levels.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/TextField.h"
#include "runtime/headless/HeadlessPlatform.h"

// The game's own content, loaded once for every test that plays a level.
inline const std::shared_ptr<const rt::Content>& gameContent() {
    static const auto c = std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json"));
    return c;
}

// The whole game on one level's frame, in its first room: the scene found
// by its name on the root, items handed to the player, taps through real
// hit-testing and time moved on by hand.
class LevelHarness {
public:
    LevelHarness(int rootFrame, std::string sceneName) : sceneName_(std::move(sceneName)) {
        game::registerGame(registry, catalog);
        app = std::make_unique<rt::App>(platform, gameContent(), registry);
        app->start();
        root()->goToFrame(rootFrame);
        ticks(1);
    }

    game::MainGame* root() { return game::MainGame::of(app->stage()); }
    game::Scene* scene() { return root()->childAs<game::Scene>(sceneName_); }
    game::ItemsBar* bar() { return root()->childAs<game::ItemsBar>("itemsbar"); }
    rt::DisplayObject* find(const std::string& n) { return scene()->find(n, false); }
    template <class T>
    T* findAs(const std::string& n) {
        return dynamic_cast<T*>(find(n));
    }
    rt::MovieClip* clipNamed(const std::string& n) { return findAs<rt::MovieClip>(n); }
    std::string state(const std::string& view) {
        auto* v = findAs<game::View>(view);
        return v ? v->state() : "(no " + view + ")";
    }
    // The player holds the item, selected in the bar.
    void hold(const std::string& item) {
        game::ItemMc* i = bar()->item(item);
        ASSERT_NE(i, nullptr) << item;
        i->finds = 1;
        i->visible = true;
        i->curState = 1;
        bar()->last_item = i;
    }
    // A finger on the middle of what is drawn there, through real hit-testing.
    void press(const std::string& n) {
        rt::DisplayObject* d = find(n);
        ASSERT_NE(d, nullptr) << n;
        rt::Rect b = d->bounds(nullptr);
        app->tapAt({b.x + b.width / 2, b.y + b.height / 2});
    }
    // A tap that moves the scene, and its fade.
    void go(const std::string& n) {
        press(n);
        ticks(game::Scene::kFadeTicks + 2);
    }
    // Shows a label as the scene's own tap handler would, past its fade.
    void show(const std::string& label) {
        scene()->curRoom = label;
        scene()->loadRoom(label);
        ticks(game::Scene::kFadeTicks + 2);
    }
    // The item found and already placed where it belongs.
    void placed(const std::string& item) {
        game::ItemMc* i = bar()->item(item);
        ASSERT_NE(i, nullptr) << item;
        i->finds = 1;
        i->puton = true;
    }
    // The player lets go of whatever item is selected.
    void release() {
        for (game::ItemMc* i : bar()->items()) i->curState = 0;
        bar()->last_item = nullptr;
    }
    // Shown, and not inside a hidden container; false when there is no such object.
    bool isVisible(const std::string& n) {
        for (rt::DisplayObject* d = find(n); d; d = d->parent())
            if (!d->visible) return false;
        return find(n) != nullptr;
    }
    // The banner's text while it shows, else empty.
    std::string message() {
        auto* banner = root()->childAs<rt::Container>("msgmc");
        auto* msg = banner ? banner->childAs<rt::Container>("msg") : nullptr;
        auto* text = msg ? msg->childAs<rt::TextField>("msgtxt") : nullptr;
        return banner && banner->visible && text ? text->text.get() : "";
    }
    int played(const std::string& cls) {
        int n = 0;
        for (auto& p : platform.recording().plays()) n += p.cls == cls;
        return n;
    }
    void ticks(int n) { app->advanceTo(app->now() + n * app->tickMs() + 0.5); }
    void ms(double t) { app->advanceTo(app->now() + t); }

    rt::headless::HeadlessPlatform platform;
    game::LevelCatalog catalog;  // outlives the app built on it
    rt::ClassRegistry registry;
    std::unique_ptr<rt::App> app;

private:
    std::string sceneName_;
};
