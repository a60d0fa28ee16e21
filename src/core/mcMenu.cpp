/*
 * Wires each button of the in-game menu to a member function by child name. All handlers but the
 * walkthrough link's look up the game root at the moment of the tap and act through it.
 */
#include "mcMenu.h"

#include "MainGame.h"

namespace game {

mcMenu::mcMenu(const rt::ClipInit& init) : rt::MovieClip(init) {
    hook("btn_resume", &mcMenu::resume);
    hook("backbtn", &mcMenu::toTitle);
    hook("loadbtn", &mcMenu::toLevelList);
    hook("wklink", &mcMenu::openWalkthrough);
    addFrameScript(1, [this] { showMusicState(); });
}

MainGame* mcMenu::root() const { return MainGame::of(*this); }

void mcMenu::hook(const std::string& button, void (mcMenu::*handler)()) {
    rt::DisplayObject* b = child(button);
    if (!b) return app().trace("menu has no '" + button + "'");
    // The button's name doubles as the listener's tag, so hooking mubtn again when frame 1 runs
    // again replaces its listener instead of adding a second one.
    b->addListener(rt::EventType::Tap, *this, button, [this, handler](rt::Event&) { (this->*handler)(); });
}

// The switch's look follows the music state that this menu finds when built.
void mcMenu::showMusicState() {
    auto* mu = childAs<rt::MovieClip>("mubtn");
    if (!mu) return app().trace("menu has no 'mubtn'");
    MainGame* g = root();
    // A mute_i of 1 means the music is on, despite the name; any other value shows frame 2.
    // Without a root the switch shows frame 1.
    mu->gotoAndStop(g && g->mute_i != 1 ? 2 : 1);
    hook("mubtn", &mcMenu::switchMusic);
}

void mcMenu::resume() {
    MainGame* g = root();
    if (g) g->playmusic("menu_click");
    visible = false;
}

// The menu leaves with the level frame; the next level start hides it again.
void mcMenu::toTitle() {
    MainGame* g = root();
    if (!g) return;
    g->playmusic("menu_click");
    g->init_v();
    g->goToFrame(2);
}

void mcMenu::toLevelList() {
    MainGame* g = root();
    if (!g) return;
    g->playmusic("menu_click");
    g->goToFrame(3);
}

void mcMenu::openWalkthrough() { app().openUrl(app().content().setting("walkthroughUrl")); }

void mcMenu::switchMusic() {
    if (MainGame* g = root()) g->muteMusic();
}

}  // namespace game
