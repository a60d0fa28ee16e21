/*
 * Builds the level list from the stored progress mark, then turns taps and swipes into scrolling
 * the strip or sending the root to a level's frame. The constructor finds the strip first, because
 * the thumbnails and scrolling depend on it, and sets the arrows last, once build() has chosen
 * scroll_i. In a scroll, scroll_i changes at once while the strip's x follows in a tween. Arrow
 * scrolls also block taps on the whole stage, counted in blocking_ so that the last one to end
 * lifts the block.
 */
#include "mc_levels.h"

#include <algorithm>

#include "MainGame.h"
#include "ProgressStore.h"
#include "runtime/App.h"

namespace game {

mc_levels::mc_levels(const rt::ClipInit& init) : rt::MovieClip(init) {
    strip_ = childAs<rt::MovieClip>("lvs");
    if (!strip_) app().trace("mc_levels: no strip 'lvs'; the list cannot scroll");
    build();
    hook();
    showArrows();
}

void mc_levels::dispose() {
    // Leaving the list mid-scroll must not leave the whole screen deaf.
    while (blocking_ > 0) releaseTaps();
    rt::MovieClip::dispose();
}

void mc_levels::build() {
    if (std::optional<int> mark = readLevelOk(store())) {
        // A hand-edited negative mark would push the strip off screen.
        scroll_i = std::clamp(*mark, 0, kMarkScrollMax);
        // A mark of 3 puts the strip at 110 - 330 * 3 = -880.
        if (strip_) strip_->x = stripXAt(scroll_i);
        unlock(*mark);
        return;
    }
    scroll_i = 0;
    unlock(0);  // no mark opens the same levels as a mark of 0
    // unlock(0) has just hidden level 0's marker; with no mark saved, none may stay hidden.
    for (int n = 0; n < kLevelCount; ++n)
        if (rt::MovieClip* t = thumb(n); t && t->child("isescape")) t->child("isescape")->visible = true;
}

void mc_levels::unlock(int mark) {
    for (int n = 0; n < kLevelCount; ++n) {
        rt::MovieClip* t = thumb(n);
        if (!t) continue;
        // With a mark of 3, levels 0 to 4 get frame 2 and the rest frame 1. Markers are hidden for
        // 0 to 3 only, so level 4 is open with its marker untouched.
        if (n > mark + 1) {
            t->gotoAndStop(1);
            continue;
        }
        t->gotoAndStop(2);
        if (n <= mark)
            if (rt::DisplayObject* marker = t->child("isescape")) marker->visible = false;
    }
}

void mc_levels::hook() {
    for (int n = 0; n < kLevelCount; ++n)
        if (rt::MovieClip* t = thumb(n)) t->addListener(rt::EventType::Tap, *this, "pick", [this, n](rt::Event&) { pick(n); });
    hookTap("arr_left", "scroll", [this] { scroll(-1, true); });
    hookTap("arr_right", "scroll", [this] { scroll(+1, true); });
    hookTap("backbtn", "back", [this] { back(); });
    hookTap("delsave", "delete", [this] { deleteSave(); });
    // The stage's listener is ours, so it goes when the root leaves frame 3.
    app().stage().addListener(rt::EventType::Swipe, *this, "levels.swipe", [this](rt::Event& e) { onSwipe(e.offsetX); });
}

void mc_levels::hookTap(const std::string& name, const std::string& tag, std::function<void()> fn) {
    rt::DisplayObject* c = child(name);
    if (!c) return app().trace("mc_levels: no button '" + name + "'");
    c->addListener(rt::EventType::Tap, *this, tag, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void mc_levels::pick(int level) {
    std::optional<int> mark = readLevelOk(store());
    // With no mark only levels 0 and 1 open, and neither the store nor the root's level fields are
    // written.
    if (!mark) {
        if (level > 1) return;
        sound("menu_click");
        return goToRoot(level == 1 ? 10 : 20);
    }
    // Keeps the same limit as unlock(): with a mark of 3, level 4 passes and level 5 is refused.
    if (*mark < level - 1) return;
    store().set("curlevel", level);
    store().flush();
    // Level 0 comes after the other ten: its frame 11 leads to root frame 20, while level 3 leads
    // to 12.
    int frame = level == 0 ? 11 : level;
    // The root's fields are set before it changes frame, because clips such as mc_charpter1 read
    // frame_i while they are being built.
    if (MainGame* root = MainGame::of(*this)) {
        root->curlevel = level;
        root->frame_i = frame;
    }
    sound("menu_click");
    goToRoot(frame + 9);
}

void mc_levels::scroll(int step, bool block) {
    // Right only below the last position, left only from position 0 on.
    bool allowed = step > 0 ? scroll_i < kScrollMax : scroll_i > kScrollMin;
    if (!allowed || !strip_) return;
    // Moved before the tween starts, so another scroll during it is checked against the new
    // position and cannot pass the ends.
    scroll_i += step;
    showArrows();
    sound("lvslide");
    double from = strip_->x;
    if (block) blockTaps();
    // Scrolling right moves the strip left: from 110 one step ends at 110 - 330 = -220, which is
    // stripXAt(1).
    auto move = rt::tween::overTicks(strip_->self(), kScrollTicks, rt::Ease::QuadInOut,
                                     {{rt::Prop::X, from - kStep * step, from}});
    app().tweens().run(*this, move, [this, block] {
        if (block) releaseTaps();
    });
}

// An arrow that cannot scroll any further is dimmed, so that it does not
// promise more cards beside the empty end of the strip.
void mc_levels::showArrows() {
    if (rt::DisplayObject* a = child("arr_left")) a->alpha = scroll_i > kScrollMin ? 1 : kSpentArrowAlpha;
    if (rt::DisplayObject* a = child("arr_right")) a->alpha = scroll_i < kScrollMax ? 1 : kSpentArrowAlpha;
}

void mc_levels::onSwipe(int offsetX) {
    // A swipe to the right shows the thumbnails on the left.
    if (offsetX > 0) scroll(-1, false);
    else if (offsetX < 0) scroll(+1, false);
}

void mc_levels::deleteSave() {
    rt::LocalStore& s = store();
    // Must come before the writes below, as it also drops what they store; curlevel goes with it
    // and is not written back.
    s.clear();
    s.set("level_ok", 0);
    writeTable(s, "lv_usedtimes", ScoreTable{});
    writeTable(s, "lv_scores", ScoreTable{});
    s.flush();
    sound("flspass");
    for (int n = 0; n < kLevelCount; ++n)
        if (rt::MovieClip* t = thumb(n)) t->gotoAndStop(1);
}

void mc_levels::back() {
    sound("menu_click");
    goToRoot(2);
}

rt::MovieClip* mc_levels::thumb(int level) const {
    if (!strip_) return nullptr;
    auto* t = strip_->childAs<rt::MovieClip>("c" + std::to_string(level));
    if (!t) app().trace("mc_levels: no thumbnail 'c" + std::to_string(level) + "'");
    return t;
}

void mc_levels::blockTaps() {
    ++blocking_;
    app().stage().mouseChildren = false;
}

void mc_levels::releaseTaps() {
    // A release at a count of 0 does nothing, so one arriving after dispose() has emptied the
    // count cannot make it negative.
    if (blocking_ > 0 && --blocking_ == 0) app().stage().mouseChildren = true;
}

void mc_levels::sound(const std::string& cls) {
    if (MainGame* root = MainGame::of(*this)) root->playmusic(cls);
    else app().sound().play(cls);
}

void mc_levels::goToRoot(int frame) {
    // Without a MainGame above it the list moves the app's root clip directly, so its buttons
    // still lead somewhere.
    if (MainGame* root = MainGame::of(*this)) root->goToFrame(frame);
    else if (rt::MovieClip* root = app().root()) root->gotoAndStop(frame);
}

rt::LocalStore& mc_levels::store() {
    if (MainGame* root = MainGame::of(*this)) return root->solc();
    return app().store("mylocalsave");
}

}  // namespace game
