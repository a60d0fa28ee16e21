/*
 * Drives the game's root timeline: frame scripts prepare the screens, and listeners for taps,
 * keys, loading and the stage move between them through goToFrame. The loading frame calls init_v
 * to begin a run; a level frame then calls main_init, which clears the score and the slot flags.
 * Picked-up items go through MV_this into the bar, and nextlevel stores the result before it
 * advances frame_i, on which the music, the tables and the next frame number depend. Item flights
 * and level changes both block taps through mouseChildren, so landItem leaves it alone while
 * transition_ is set.
 */
#include "MainGame.h"

#include <algorithm>
#include <cmath>

#include "ProgressStore.h"
#include "ScoreRules.h"
#include "ScreenFit.h"
#include "runtime/TextField.h"

namespace game {
using nlohmann::json;

// The catalog is held by reference, so it must outlive the root. The states of a run come later,
// from init_v.
MainGame::MainGame(const rt::ClipInit& init, const LevelCatalog& catalog)
    : rt::MovieClip(init), catalog_(catalog), appStates_(catalog.newApp()) {
    solc();  // opened once, at construction
    hookStage();
    onResize();
    hookFrames();
    // Authored clips with fixed 3D poses are drawn through this.
    perspective = rt::Perspective{94.151094, {275, 200}};
}

MainGame* MainGame::of(const rt::DisplayObject& any) { return dynamic_cast<MainGame*>(any.app().root()); }

rt::LocalStore& MainGame::solc() { return app().store("mylocalsave"); }

void MainGame::hookStage() {
    rt::Stage& st = app().stage();
    st.addListener(rt::EventType::Resize, *this, "fit", [this](rt::Event&) { onResize(); });
    st.addListener(rt::EventType::KeyDown, *this, "keys", [this](rt::Event& e) { onKeyboardEvent(e); });
    st.addListener(rt::EventType::Activate, *this, "active", [this](rt::Event&) { onActive(); });
    st.addListener(rt::EventType::Deactivate, *this, "deactive", [this](rt::Event&) { onDeactive(); });
}

void MainGame::hookFrames() {
    addFrameScript(1, [this] { onLoadingFrame(); });
    addFrameScript(2, [this] { onTitleFrame(); });
    addFrameScript(3, [this] { onLevelListFrame(); });
    // Level n sits on frame n + 9: level 1 on 10, level 10 on 19. The number is captured by value,
    // because the loop variable is gone when the script runs.
    for (int level = 1; level <= 10; ++level) addFrameScript(level + 9, [this, level] { onLevelFrame(level); });
    addFrameScript(20, [this] { onLevelZeroFrame(); });
    addFrameScript(80, [this] { onResultsFrame(); });
}

// ---- screen fitting ----

int MainGame::getMode(double aspect) const { return ScreenFit::modeOf(aspect); }

void MainGame::onResize() {
    if (app().facts().fullScreenWidth < 1024) allowEffect = false;
    const rt::Stage& st = app().stage();
    // A window being minimised can report no size: keep the last fitting.
    if (st.stageWidth <= 0 || st.stageHeight <= 0) return;
    ScreenFit f = ScreenFit::compute(st.stageWidth, st.stageHeight, resizeSwell);
    cur_os = f.mode;
    scaleX = scaleY = f.scale;
    x = f.x;
    y = f.y;
    scrollRect = rt::Rect{f.windowX, 0, f.designWidth, f.designHeight};
}

// ---- screens ----

void MainGame::goToFrame(int frame) {
    // Ends the load reports on the way out of frame 1, so that a late completion can't change the
    // screen. Frame 1 itself is exempt, as its script starts a fresh watch.
    if (frame != 1) stopWatchingLoad();
    gotoAndStop(frame);
}

void MainGame::onTap(const std::string& n, const std::string& tag, void (MainGame::*handler)()) {
    rt::DisplayObject* c = child(n);
    if (!c) {
        app().trace("no '" + n + "' on root frame " + std::to_string(currentFrame()));
        return;
    }
    c->addListener(rt::EventType::Tap, *this, tag, [this, handler](rt::Event&) { (this->*handler)(); });
}

void MainGame::hideChild(const std::string& n) {
    if (rt::DisplayObject* c = child(n)) c->visible = false;
}

void MainGame::onLoadingFrame() {
    stop();
    watchLoad();
    // The new run is set up before the possible jump, so the title after a play again already has
    // fresh state. That jump also drops the watch just made.
    init_v();
    if (is_passok == 1) goToFrame(2);
}

void MainGame::onTitleFrame() {
    stop();
    onTap("startbtn", "start", &MainGame::gotoFrame);
    resizeSwell = true;
    onResize();
    createMissingTables();
    onTap("btnexit", "exit", &MainGame::exitss);
    onTap("showddd", "store", &MainGame::get_ddd);
}

void MainGame::createMissingTables() {
    for (const char* key : {"lv_usedtimes", "lv_scores"}) {
        if (solc().has(key)) continue;
        writeTable(solc(), key, ScoreTable{});
        solc().flush();
    }
}

void MainGame::onLevelListFrame() {
    resizeSwell = true;
    onResize();
}

void MainGame::onLevelFrame(int level) {
    frame_i = level;
    curlevel = level;
    startTune(level);
    main_init();
}

void MainGame::onLevelZeroFrame() {
    // 11 puts level 0 on frame 20 by the same frame_i + 9 rule, and lies outside the 1 to 10 that
    // resumeTune and storeLevelResult accept.
    frame_i = 11;
    curlevel = 0;
    main_init();  // level 0 has no tune of its own: the playing one goes on
}

void MainGame::onResultsFrame() {
    stop();
    resizeSwell = true;
    onResize();
    onTap("playagain", "again", &MainGame::goplayagain);
    show_results();
}

void MainGame::gotoFrame() {
    playmusic("btnplay");
    goToFrame(3);
}

void MainGame::get_ddd() { app().openUrl(app().content().setting("storeUrl")); }

void MainGame::exitss() { app().requestExit(); }

void MainGame::goplayagain() {
    myArray.fill(0);
    is_passok = 1;
    goToFrame(1);
}

// ---- load reports ----

void MainGame::watchLoad() {
    // Replacing the owner drops the listeners of an earlier watch, so a second visit to frame 1
    // doesn't get double reports.
    loadWatch_ = std::make_unique<rt::Owner>();
    rt::EventDispatcher& loader = app().loader();
    loader.addListener(rt::EventType::LoadProgress, *loadWatch_, "progress",
                       [this](rt::Event& e) { onLoadProgress(e.bytesLoaded, e.bytesTotal); });
    loader.addListener(rt::EventType::LoadComplete, *loadWatch_, "complete", [this](rt::Event&) { onLoadComplete(); });
}

void MainGame::stopWatchingLoad() { loadWatch_.reset(); }

void MainGame::onLoadProgress(double loaded, double total) {
    if (currentFrame() != 1) return stopWatchingLoad();
    // 150 of 400 bytes is 37.5, floored to 37: the text reads "37 %" and the bar gets scale 0.37.
    // A total of 0 gives 0 instead of a division by zero.
    double p = total > 0 ? std::floor(loaded / total * 100) : 0;
    int percent = p >= 0 ? static_cast<int>(std::min(p, 100.0)) : 0;  // NaN reads as 0
    auto* bar = childAs<rt::Container>("loadingbar");
    if (!bar) return;
    if (auto* t = bar->childAs<rt::TextField>("percents")) t->text = std::to_string(percent) + " %";
    // The bar's art is 500 px wide at scale 1.
    if (rt::DisplayObject* b = bar->child("loadbar")) b->scaleX = percent / 100.0;
}

void MainGame::onLoadComplete() {
    bool loading = currentFrame() == 1;
    stopWatchingLoad();
    if (loading) goToFrame(2);
}

// ---- keys and lifecycle ----

void MainGame::onKeyboardEvent(rt::Event& e) {
    e.preventDefault();
    if (transition_) return;  // the transition must run to its end
    if (currentFrame() != 2) return goToFrame(2);
    if (e.key != rt::Key::Menu) exitss();
}

void MainGame::playmusic(const std::string& soundClass) { app().sound().play(soundClass); }

// ---- runs and levels ----

void MainGame::init_v() {
    frame_i = 1;
    mute_i = 1;
    isplay = true;
    pausePosition = 0;
    startTime = 0;
    lastTime = 0;  // the first find of a run counts from the app's start
    scr = 0;
    data = json::object();
    myArray.fill(0);
    itemsbar_x = -1024;
    // The old run's states are destroyed here, so a reference taken from run() must not be kept
    // across init_v.
    runStates_ = catalog_.newRun(app().random());
    run_ = std::make_unique<rt::Owner>();
}

json MainGame::namedFields() const {
    json all = json::object();
    for (const auto* states : {&runStates_, &appStates_})
        for (const auto& s : *states) all.update(s->named());
    return all;
}

void MainGame::main_init() {
    resetBar();
    hideChild("menumc");
    scr = 0;
    stop();
    hideChild("msgmc");
    myArray.fill(0);
    // lastTime isn't reset with it: a level's first find is timed from the find before it, or from
    // the app's start when the run has none.
    startTime = static_cast<int64_t>(app().clockMs());
    hookMenuButtons();
}

// The default is used only when the key is missing. Objects keep their values in a map, so adding
// other keys doesn't move the one returned, and setData on the same key changes it in place.
json& MainGame::getData(const std::string& key, json def) {
    if (!data.is_object()) data = json::object();
    auto it = data.find(key);
    if (it == data.end()) it = data.emplace(key, std::move(def)).first;
    return *it;
}

void MainGame::setData(const std::string& key, json value) {
    if (!data.is_object()) data = json::object();
    data[key] = std::move(value);
}

// ---- message banner ----

void MainGame::showmsg(const std::string& s) {
    if (langs().isNull(s)) return;
    auto* banner = childAs<rt::MovieClip>("msgmc");
    if (!banner) return app().trace("no message banner for: " + s);
    banner->visible = true;
    auto* msg = banner->childAs<rt::Container>("msg");
    auto* field = msg ? msg->childAs<rt::TextField>("msgtxt") : nullptr;
    if (field) {
        field->alpha = 1;
        field->text = langs().text(s);
    }
    // From frame 2 again even when it shows already: the newest message gets the full time.
    banner->gotoAndStop(1);
    banner->gotoAndPlay(2);
}

void MainGame::showmsg2(int n) {
    std::string key = "lang" + std::to_string(n);
    // Checked here because showmsg would take an unknown key for finished text and display
    // "lang99" itself.
    if (!langs().contains(key)) return app().trace("no message " + key);
    showmsg(key);
}

// ---- music and the in-game menu ----

namespace {
int positionMs(const rt::SoundChannel& ch) { return static_cast<int>(std::lround(ch.position())); }
}  // namespace

void MainGame::startTune(int level) {
    if (channel) channel->stop();
    // Noted even with music off, so that resumeTune knows what to play when it is switched on.
    drum[level] = "bgm" + std::to_string(level);
    if (mute_i == 1) channel = app().sound().play(drum[level]);
    // With music off this is the earlier, stopped channel: it reports no end.
    hookLoop(level);
}

void MainGame::hookLoop(int level) {
    if (!channel) return;
    channel->addListener(rt::EventType::SoundComplete, *this, "playagain" + std::to_string(level),
                         [this, level](rt::Event&) { playagain(level); });
}

void MainGame::playagain(int level) {
    drum[level] = "bgm" + std::to_string(level);
    if (isplay) channel = app().sound().play(drum[level], 0);
    // The listener belongs to the channel that just ended, so the new one needs its own.
    hookLoop(level);
}

// Nothing loops a resumed tune: it plays to its end and the next level start
// brings the music back.
void MainGame::resumeTune() {
    // Level 0's 11 would be past the end of drum, whose last index is 10. An empty entry means
    // that level's start hasn't named a tune yet.
    if (frame_i < 1 || frame_i > 10 || drum[frame_i].empty()) return;
    channel = app().sound().play(drum[frame_i], pausePosition);
}

void MainGame::muteMusic() {
    if (mute_i == 1) {
        if (channel) {
            pausePosition = positionMs(*channel);
            channel->stop();
        }
        isplay = false;
        mute_i = 2;
    } else {
        mute_i = 1;
        isplay = true;
        resumeTune();
    }
    playmusic("menu_click");
    // Comes after the switch, because mute_i is also the button's frame: 1 for on, 2 for off.
    showMusicButton();
}

void MainGame::showMusicButton() {
    auto* menu = childAs<rt::Container>("menumc");
    auto* mu = menu ? menu->childAs<rt::MovieClip>("mubtn") : nullptr;
    if (mu) mu->gotoAndStop(mute_i);
}

void MainGame::onDeactive() {
    if (!channel) return;
    pausePosition = positionMs(*channel);
    channel->stop();
}

void MainGame::onActive() {
    // A return reported without a departure before it: stop the tune as the
    // departure would have, so that two copies never play.
    if (channel && channel->active()) onDeactive();
    if (mute_i == 1) resumeTune();
}

void MainGame::showmenu() {
    playmusic("menu_click");
    if (rt::DisplayObject* m = child("menumc")) m->visible = true;
}

// Same owner and tag at every level start, so hooking again adds nothing.
void MainGame::hookMenuButtons() {
    onTap("menubtn", "menu", &MainGame::showmenu);
    onTap("menubtn2", "menu", &MainGame::showmenu);
}

// ---- score ----

void MainGame::sendScore() {
    // One clock reading ends this interval and starts the next, so no time between finds is lost
    // or counted twice.
    auto now = static_cast<int64_t>(app().clockMs());
    int64_t s = ScoreRules::wholeSeconds(lastTime, now);
    lastTime = now;
    scr = static_cast<int>(scr + ScoreRules::findBonus(s));
}

void MainGame::show_results() {
    ScoreTable scores = readTable(solc(), "lv_scores");
    ScoreTable times = readTable(solc(), "lv_usedtimes");
    // Summed in 64 bits: eleven values of up to 999,999,999 can reach 10,999,999,989, well past a
    // 32-bit int.
    int64_t total = 0, seconds = 0;
    for (int v : scores) total += v;
    for (int v : times) seconds += v;
    usedTime = static_cast<int>(seconds);
    if (auto* t = childAs<rt::TextField>("usedtime")) t->text = ScoreRules::timeText(seconds);
    if (auto* t = childAs<rt::TextField>("score")) t->text = std::to_string(total);
}

// ---- level transition ----

void MainGame::nextlevel() {
    if (transition_) return;  // one exit per level: a second call would store twice
    playmusic("levelup");
    // Both steps use frame_i as the level just finished, so they must run before it advances.
    storeLevelResult();
    raiseUnlockMark();
    transition_ = true;
    mouseChildren = false;
    int finished = frame_i;
    // Level 10 leads to 11, which is level 0 on frame 20; level 0 wraps to level 1 on frame 10.
    frame_i = frame_i == 11 ? 1 : frame_i + 1;
    snapshotScene(finished);
    using namespace rt::tween;
    using rt::Prop;
    // Doubled, the 1024 by 640 picture is 2048 by 1280: x -512 keeps its centre at 512, while y
    // -400 moves it from 320 up to 240.
    app().tweens().run(
        *this, serial({parallel({to(nl_bitmap, 2, rt::Ease::SineOut,
                                    {{Prop::X, -512}, {Prop::Y, -400}, {Prop::ScaleX, 2}, {Prop::ScaleY, 2}}),
                                 to(nl_curtain, 2, rt::Ease::SineOut, {{Prop::Alpha, 1}})}),
                       call([this] {
                           // The curtain is opaque by now and goes only in the step after this, so
                           // the frame changes out of sight.
                           removeChild(nl_bitmap.get());
                           goToFrame(frame_i + 9);
                       }),
                       call([this] { finishTransition(); })}));
}

void MainGame::storeLevelResult() {
    if (frame_i >= 1 && frame_i <= 10) {  // level 0 (11) stores nothing
        ScoreTable scores = readTable(solc(), "lv_scores");
        ScoreTable times = readTable(solc(), "lv_usedtimes");
        scores[frame_i] = scr;
        times[frame_i] = static_cast<int>(ScoreRules::wholeSeconds(startTime, static_cast<int64_t>(app().clockMs())));
        writeTable(solc(), "lv_scores", scores);
        writeTable(solc(), "lv_usedtimes", times);
    }
    solc().flush();
}

// Level 0 counts as 11, so every finish of it raises the mark.
void MainGame::raiseUnlockMark() {
    std::optional<int> ok = readLevelOk(solc());
    // With a mark of 3, finishing level 2 changes nothing and finishing level 3 makes it 4. One
    // finish adds one at most: level 10 with a mark of 5 gives 6.
    if (ok && frame_i < *ok) return;  // the mark read is at most kMarkMax, so + 1 stays small
    solc().set("level_ok", ok ? *ok + 1 : 1);
    solc().flush();  // a first unlock too, so it is never lost
}

void MainGame::snapshotScene(int finished) {
    if (!nl_bitmap) nl_bitmap = std::make_shared<rt::Picture>(app(), std::make_shared<rt::BitmapData>(1024, 640, true));
    if (!nl_curtain) nl_curtain = std::make_shared<rt::FilledRect>(app(), 1136, 768, 0xFF000000);
    rt::BitmapBackend& px = app().platform().bitmaps();
    px.fillRect(*nl_bitmap->bitmap, rt::Rect{0, 0, 1024, 640}, 0);  // drop the last transition's picture
    // Draws the whole root; the last transition has already removed the picture, so it can't be
    // drawn into itself.
    px.draw(*nl_bitmap->bitmap, *this);
    nl_bitmap->smoothing = true;
    nl_bitmap->x = nl_bitmap->y = 0;
    nl_bitmap->scaleX = nl_bitmap->scaleY = 1;
    // The picture goes right above the finished level's clip, so that children in front of that
    // clip stay in front. A negative index puts it above the children already there.
    int at = childIndex(child("mg" + std::to_string(finished == 11 ? 0 : finished)));
    addChildAt(nl_bitmap, at >= 0 ? at + 1 : numChildren());
    nl_curtain->alpha = 0;
    addChild(nl_curtain);
}

void MainGame::finishTransition() {
    transition_ = false;
    mouseChildren = true;
    removeChild(nl_curtain.get());
    if (auto* t = childAs<rt::MovieClip>("transmc")) t->gotoAndPlay(1);
}

// ---- inventory bar and item flight ----

ItemsBar* MainGame::itemsBar() const { return childAs<ItemsBar>("itemsbar"); }

void MainGame::resetBar() {
    ItemsBar* bar = itemsBar();
    if (!bar) return;
    bar->init_items();
    bar->clearSelection();  // a selection left from the last level would point at a hidden item
}

rt::Point MainGame::slotPosition(int slot) const {
    // Slots count from 1. In "IPA" mode they run across: slot 3 with itemsbar_x at -1024 is at
    // -768, 640. Otherwise they run down, and slot 3 is at 0, 224.
    if (cur_os == "IPA") return {(slot - 1) * 128.0 + itemsbar_x, 640};
    return {0, (slot - 1) * 112.0};
}

SlotRecord MainGame::get_emptyitem() {
    for (int i = 1; i <= 12; ++i) {
        if (myArray[i - 1] != 0) continue;
        // The slot is taken at once, so a caller that drops the record leaves it occupied until
        // the flags are cleared.
        myArray[i - 1] = 1;
        rt::Point p = slotPosition(i);
        return {p.x, p.y, i};
    }
    return {};
}

// A second find of an item still in the bar must not take a second slot.
SlotRecord MainGame::slotFor(ItemMc& item) {
    if (!item.holdsSlot()) return get_emptyitem();
    myArray[item.itembar_i - 1] = 1;
    rt::Point p = slotPosition(item.itembar_i);
    return {p.x, p.y, item.itembar_i};
}

bool MainGame::hasSlotFor(const ItemMc& item) const {
    return item.holdsSlot() || std::find(myArray.begin(), myArray.end(), 0) != myArray.end();
}

void MainGame::MV_this(rt::DisplayObject& picture, ItemMc& item) {
    auto* bar = dynamic_cast<ItemsBar*>(item.parent());
    if (!bar) return app().trace(item.name + "is not in itembar");
    // The slot is claimed only after the bar check, since a failure there would leave it occupied.
    SlotRecord slot = slotFor(item);
    if (slot.place_i == 0) return app().trace("no free slot for " + item.name);
    playmusic(soundget_array[pickSoundIndex()]);
    item.itembar_i = slot.place_i;
    recordFind(item.name, picture.name, slot.place_i);
    // Measured in the bar's coordinates, and before the picture leaves the parent that gives it
    // its place.
    rt::Point from = picture.localTo({0, 0}, bar);
    rt::Point before{item.x, item.y};
    item.visible = true;
    bar->placeInSlot(item);
    // When the picture is the bar's own item it must stay in the bar.
    if (&picture != &item && picture.parent()) picture.parent()->removeChild(&picture);
    // 1000 px takes 0.35 s. At 30 fps the trail then gets floor(10.5 - 1) = 9, and never less than
    // 1.
    double seconds = std::hypot(from.x - before.x, from.y - before.y) * 0.00035;
    flyItem(item, from, slot, seconds);
    if (allowEffect) follow(item, std::max(1, static_cast<int>(std::floor(seconds * app().fps() - 1))));
}

int MainGame::pickSoundIndex() {
    return std::clamp(static_cast<int>(std::floor(app().random().uniform() * 4)), 0, 3);
}

void MainGame::recordFind(const std::string& item, const std::string& picture, int slot) {
    solc().set(item + "_i", slot);
    solc().set(picture + "_finds", 1);
    solc().flush();
}

void MainGame::flyItem(ItemMc& item, rt::Point from, const SlotRecord& slot, double seconds) {
    mouseChildren = false;
    ++flights_;
    item.x = from.x;
    item.y = from.y;
    using rt::Prop;
    // Held weakly because the root's tween can outlive the item.
    std::weak_ptr<rt::DisplayObject> flying = item.self();
    // Owned by the root, so that leaving the level mid-flight still unblocks the taps.
    app().tweens().run(*this,
                       rt::tween::to(item.self(), seconds, rt::Ease::Linear,
                                     {{Prop::X, slot.item_x, from.x}, {Prop::Y, slot.item_y, from.y}}),
                       [this, flying] { landItem(flying); });
}

void MainGame::landItem(const std::weak_ptr<rt::DisplayObject>& flying) {
    // Counted down before the item is looked at, so a flight whose item is gone still frees the
    // taps. During a level change finishTransition does that instead.
    if (--flights_ <= 0) {
        flights_ = 0;
        if (!transition_) mouseChildren = true;
    }
    auto item = std::dynamic_pointer_cast<ItemMc>(flying.lock());
    auto* bar = item && !item->disposed() ? dynamic_cast<ItemsBar*>(item->parent()) : nullptr;
    if (!bar) return;
    if (item->holdsSlot()) bar->placeInSlot(*item);  // the screen mode may have changed on the way
    // The order sets the depth: the item first, then selframe over it, then zoomin over both.
    bar->moveToTop(item.get());
    if (rt::DisplayObject* f = bar->selframe()) bar->moveToTop(f);
    if (rt::DisplayObject* z = bar->zoomin()) bar->moveToTop(z);
}

void MainGame::follow(rt::DisplayObject& target, int n) { trail_.follow(target, n); }

}  // namespace game
