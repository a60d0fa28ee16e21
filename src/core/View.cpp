/*
 * Gives level views their shared behaviour through lookups by name: a state name finds its entry
 * step, a tapped child's name goes to onTap, an item name finds the flags kept in the bar. The
 * item queries go through item() and bar(), so they answer false while there is no bar. Delayed
 * steps are timers owned either by the view or by the root's current run, and that owner decides
 * whether a step outlives the view.
 */
#include "View.h"

#include <memory>
#include <utility>

#include "runtime/App.h"

namespace game {

View::View(const rt::ClipInit& init) : rt::MovieClip(init) {
    // Both pointers may be null here. Without a root the item and message helpers do nothing or
    // answer false, but run() and lasting() dereference _r and so need one.
    _r = MainGame::of(*this);
    _i = _r ? _r->itemsBar() : nullptr;
}

// ---- states ----

void View::onState(const std::string& s, std::function<void()> enter) { states_[s] = std::move(enter); }

void View::setState(const std::string& s) {
    auto it = states_.find(s);
    if (it == states_.end()) return app().trace(className() + ": no state '" + s + "'");
    // Set before the entry runs, so the entry already sees the new state and may itself move on to
    // another.
    state_ = s;
    it->second();
}

bool View::inState(std::initializer_list<const char*> any) const {
    for (const char* s : any)
        if (state_ == s) return true;
    return false;
}

// ---- taps ----

void View::hookTaps() {
    // One tag for one owner: hooking again replaces the listener, never doubles it.
    addListener(rt::EventType::Tap, *this, "onClick", [this](rt::Event& e) {
        if (e.target && ownsTap(e.target)) onTap(e.target->name, e);
    });
}

bool View::ownsTap(const rt::DisplayObject* target) const {
    // Climbs from the tapped object to the first View at or above it. If that is a nested view,
    // the outer one ignores the tap, so it is not handled twice.
    for (const rt::DisplayObject* d = target; d; d = d->parent())
        if (dynamic_cast<const View*>(d)) return d == this;
    return false;
}

int View::numbered(const std::string& name, const std::string& prefix, int first, int last) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    // For "b12" n goes 0, 1, 12. Testing n against last before taking another digit ends a long
    // run of digits early, so n never exceeds 10 * last + 9.
    int n = 0;
    for (size_t k = prefix.size(); k < name.size(); ++k) {
        char c = name[k];
        // No sign, no leading zero, no trailing letters: "b1" matches, "b01" and "block" do not.
        if (c < '0' || c > '9' || (k == prefix.size() && c == '0') || n > last) return 0;
        n = n * 10 + (c - '0');
    }
    return n >= first && n <= last ? n : 0;
}

// ---- items ----

ItemsBar* View::bar() {
    if (!_i && _r) _i = _r->itemsBar();
    return _i;
}

ItemMc* View::item(const std::string& name) {
    ItemsBar* b = bar();
    return b ? b->item(name) : nullptr;
}

bool View::found(const std::string& name) {
    ItemMc* i = item(name);
    return i && i->finds != 0;
}

bool View::used(const std::string& name) {
    ItemMc* i = item(name);
    return i && i->puton;
}

bool View::selected(const std::string& name) {
    ItemMc* i = item(name);
    return i && i->curState != 0;
}

bool View::useSelected(const std::string& name, const Message& useText, const Message& missingText) {
    if (!selected(name)) {
        say(missingText);
        return false;
    }
    // No null check is needed: selected() can only be true when bar() returned a bar.
    bar()->useItem(name, useText);
    return true;
}

bool View::pick(const std::string& name, const Message& text) {
    rt::DisplayObject* picture = child(name);
    if (!picture || !picture->visible || !bar()) return false;
    bar()->pickItem(*picture, text);
    return true;
}

bool View::hasRoomFor(const std::string& name) {
    ItemMc* i = item(name);
    return i && _r && _r->hasSlotFor(*i);
}

void View::say(const Message& text) {
    if (_r && !text.none()) _r->showmsg(text.text());
}

std::string View::text(const std::string& key) const { return _r ? _r->langs().text(key) : key; }

void View::sound(const std::string& soundClass) {
    if (_r) _r->playmusic(soundClass);
}

// ---- children ----

void View::show(const std::string& n, bool on) {
    if (n.empty()) return;  // no name: no part to show, never an unnamed drawing
    if (rt::DisplayObject* c = child(n)) c->visible = on;
}

void View::showWhileUsed(std::initializer_list<std::pair<const char*, const char*>> placed) {
    for (const auto& [n, it] : placed) show(n, used(it));
}

rt::MovieClip* View::armPart(const std::string& n, std::function<void()> atEnd) {
    rt::MovieClip* part = clip(n);
    if (!part) return nullptr;
    part->gotoAndStop(1);
    // The part waits on frame 1 until the caller plays it. It is stopped before atEnd runs, so
    // atEnd may send it to another frame without the stop undoing that.
    part->addFrameScript(part->totalFrames(), *this, [part, atEnd = std::move(atEnd)] {
        part->stop();
        atEnd();
    });
    return part;
}

// ---- delayed steps ----

rt::TimerId View::later(double ms, std::function<void()> step) { return app().timers().after(*this, ms, std::move(step)); }

bool View::laterOnce(const std::string& tag, double ms, std::function<void()> step) {
    auto it = pending_.find(tag);
    // A tag stays in the map after its step has run, so the scheduler is asked whether the timer
    // still waits; finding the tag alone proves nothing.
    if (it != pending_.end() && app().timers().pending(it->second)) return false;
    pending_[tag] = later(ms, std::move(step));
    return true;
}

// Being alive is not enough: a view that something still holds but that is off the stage counts as
// gone.
bool View::onDisplay() const { return !disposed() && stage() != nullptr; }

void View::laterBeyond(double ms, std::function<void()> shown, std::function<void(MainGame&)> gone) {
    if (!_r) return;
    MainGame* root = _r;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    // Owned by the run, so the step runs whatever becomes of the view but
    // not into a new run; the view is reached only through the weak link,
    // and only while it shows.
    app().timers().after(root->thisRun(), ms, [root, self, shown = std::move(shown), gone = std::move(gone)] {
        // The locked pointer also keeps the view alive while shown runs, even if that step takes
        // it off the display.
        auto view = std::dynamic_pointer_cast<View>(self.lock());
        if (view && view->onDisplay()) {
            if (shown) shown();
        } else if (gone) {
            gone(*root);
        }
    });
}

void View::onLeave(std::function<void(MainGame&)> step) { leave_ = std::move(step); }

void View::dispose() {
    // Taken first, so the step runs once and cannot reach the view again.
    if (auto step = std::exchange(leave_, nullptr); step && _r) step(*_r);
    rt::MovieClip::dispose();
}

void View::poll(double ms, std::function<void()> check) {
    if (poll_ && app().timers().pending(*poll_)) return;
    poll_ = app().timers().every(*this, ms, [this, check = std::move(check)] {
        if (!onDisplay()) return stopPoll();
        check();
    });
}

void View::stopPoll() {
    if (poll_) app().timers().cancel(*poll_);
    poll_.reset();
}

}  // namespace game
