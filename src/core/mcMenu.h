#pragma once
#include <string>

#include "runtime/MovieClip.h"

namespace game {

class MainGame;

// The in-game menu: resume, the music switch `mubtn` (frame 1 on, frame 2
// off), back to the title, the level list and the walkthrough link. Its
// backdrop keeps taps from the scene beneath while it shows; the inventory
// bar lies outside it and stays usable.
class mcMenu : public rt::MovieClip {
public:
    explicit mcMenu(const rt::ClipInit& init);

private:
    void hook(const std::string& button, void (mcMenu::*handler)());
    void showMusicState();
    MainGame* root() const;

    void resume();
    void toTitle();
    void toLevelList();
    void openWalkthrough();
    void switchMusic();
};

}  // namespace game
