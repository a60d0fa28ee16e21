#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "GameVars.h"
#include "ItemsBar.h"
#include "LevelCatalog.h"
#include "LevelState.h"
#include "SlotRecord.h"
#include "ps/Trail.h"
#include "runtime/App.h"
#include "runtime/FilledRect.h"
#include "runtime/Picture.h"

namespace game {

// The root of the app: its timeline holds every screen (1 loading, 2 title,
// 3 level list, 10-19 levels 1-10, 20 level 0, 27-79 ending, 80 results).
// It lives for the app's life and is the object through which every view
// reaches the score, the stores, the sounds and the level flow. It holds the
// state each level keeps outside its views, as that level registered it.
class MainGame : public rt::MovieClip {
public:
    MainGame(const rt::ClipInit& init, const LevelCatalog& catalog);

    // The root as a MainGame, or nullptr when the root is something else.
    static MainGame* of(const rt::DisplayObject& any);

    int frame_i = 1;    // current level: 1-10, or 11 for level 0; its frame is frame_i + 9
    int curlevel = 0;   // level number 0-10 last entered
    int is_passok = 0;  // 1 after play again: the loading frame goes straight to the title
    int scr = 0;        // score of the current level
    int64_t startTime = 0;  // clock at the level start, ms
    int64_t lastTime = 0;   // clock at the previous find, ms
    int mute_i = 1;         // music switch: 1 on, 2 off
    bool isplay = true;
    int pausePosition = 0;
    bool resizeSwell = true;  // true: fill the screen and crop; false: fit with borders
    std::string cur_os;       // "IPA" or "IPO", set by each fitting
    bool allowEffect = true;  // off for good once a small device is seen
    std::array<int, 12> myArray{};  // slot flags of the inventory bar
    int itemsbar_x = -1024;
    int usedTime = 0;  // total seconds shown on the results screen
    std::array<std::string, 4> soundget_array{"getitem_0", "getitem_1", "getitem_2", "getitem_3"};
    nlohmann::json data = nlohmann::json::object();  // per-run store

    rt::LocalStore& solc();
    void onResize();
    int getMode(double aspect) const;
    void playmusic(const std::string& soundClass);
    void sendScore();
    void show_results();
    void nextlevel();
    // Stores the default on the first read, so the first reader fixes the value.
    // The reference stays valid until the next new run.
    nlohmann::json& getData(const std::string& key, nlohmann::json def);
    void setData(const std::string& key, nlohmann::json value);
    void init_v();
    // Owns the steps that belong to this run and outlive their view: a new
    // run ends them, so none writes into the run after it.
    const rt::Owner& thisRun() const { return *run_; }
    void main_init();
    void exitss();

    // ---- message banner ----
    // Shows a key's text, or a text that is no key unchanged; a key with a
    // null text shows nothing and leaves a running banner alone.
    void showmsg(const std::string& s);
    void showmsg2(int n);  // the text keyed "lang" followed by n
    void goToFrame(int frame);  // go to a root frame and stop
    const Langs& langs() const { return catalog_.langs(); }

    // ---- the levels' own state ----
    // This run's fields of a level, by their type; a new run draws them anew.
    template <class T>
    T& run() {
        return stateIn<T>(runStates_);
    }
    // A level's state that lasts for the app's life.
    template <class T>
    T& lasting() {
        return stateIn<T>(appStates_);
    }
    // Every level's fields by name, per-run and lasting alike.
    nlohmann::json namedFields() const;

private:
    template <class T>
    T& stateIn(std::vector<std::unique_ptr<LevelState>>& states) {
        for (auto& s : states)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        // A level left out of the catalog still gets a state to work on.
        states.push_back(std::make_unique<T>());
        return static_cast<T&>(*states.back());
    }

    const LevelCatalog& catalog_;
    std::vector<std::unique_ptr<LevelState>> runStates_;
    std::vector<std::unique_ptr<LevelState>> appStates_;

    void hookStage();
    void hookFrames();
    void onLoadingFrame();
    void onTitleFrame();
    void onLevelListFrame();
    void onLevelFrame(int level);
    void onLevelZeroFrame();
    void onResultsFrame();
    void createMissingTables();
    void onTap(const std::string& child, const std::string& tag, void (MainGame::*handler)());

    void watchLoad();
    void stopWatchingLoad();
    void onLoadProgress(double loaded, double total);
    void onLoadComplete();

    void gotoFrame();  // the title's start button
    void get_ddd();
    void goplayagain();
    void onKeyboardEvent(rt::Event& e);
    void onActive();
    void onDeactive();
    void startTune(int level);

    void storeLevelResult();
    void raiseUnlockMark();
    void snapshotScene(int finishedFrame);
    void finishTransition();
    void hideChild(const std::string& n);

    std::unique_ptr<rt::Owner> run_ = std::make_unique<rt::Owner>();
    std::unique_ptr<rt::Owner> loadWatch_;  // the load report listeners live while it does
    bool transition_ = false;
    std::shared_ptr<rt::Picture> nl_bitmap;
    std::shared_ptr<rt::FilledRect> nl_curtain;

    // ---- music and the in-game menu ----
public:
    std::shared_ptr<rt::SoundChannel> channel;  // the playing (or last played) tune
    // The tune of levels 1-10 by index: its sound class once that level's
    // start has made it, "" before. Kept after the level is left.
    std::array<std::string, 11> drum{};

    void muteMusic();  // the menu's music switch
    void showmenu();

private:
    void playagain(int level);  // a tune reached its end: loop it while music is on
    void hookLoop(int level);
    void resumeTune();  // the current level's tune from pausePosition, once
    void hookMenuButtons();
    void showMusicButton();

    // ---- inventory bar and item flight ----
public:
    GameVars vars;
    ItemsBar* itemsBar() const;  // the child `itemsbar`, on the level frames
    // Takes the lowest free slot; a record with place_i 0 when all twelve are taken.
    SlotRecord get_emptyitem();
    // The item's own slot while it still holds one, else the lowest free slot.
    SlotRecord slotFor(ItemMc& item);
    bool hasSlotFor(const ItemMc& item) const;
    rt::Point slotPosition(int slot) const;  // in the bar's coordinates, by the current mode
    // Flies the bar's item from the picture in a view into its slot.
    void MV_this(rt::DisplayObject& picture, ItemMc& item);
    void follow(rt::DisplayObject& target, int n);  // the sparkle trail
    ps::Trail& trail() { return trail_; }

private:
    void resetBar();
    int pickSoundIndex();
    void recordFind(const std::string& item, const std::string& picture, int slot);
    void flyItem(ItemMc& item, rt::Point from, const SlotRecord& slot, double seconds);
    void landItem(const std::weak_ptr<rt::DisplayObject>& flying);

    ps::Trail trail_{*this};
    int flights_ = 0;  // taps stay blocked until the last flight has landed
};

}  // namespace game
