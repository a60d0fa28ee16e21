/*
 * Gives the level's views their shared steps: filtering taps, taking an item into the bar,
 * spending it, and running one repeating check. The item steps all go through barItem(), which
 * yields null without a bar.
 */
#include "Level2View.h"

#include "runtime/App.h"

namespace game::level2 {

Level2View::Level2View(const rt::ClipInit& init) : View(init) {}

void Level2View::hookOwnTaps() {
    // One tag for one owner: hooking again replaces the listener, never doubles it.
    addListener(rt::EventType::Tap, *this, "onClick", [this](rt::Event& e) {
        if (e.target && ownsTap(e.target)) onTap(e.target->name, e);
    });
}

// The nearest Level2View above the target owns the tap, so a clip nested in a room keeps its taps
// from the room's own handler.
bool Level2View::ownsTap(const rt::DisplayObject* target) const {
    for (const rt::DisplayObject* d = target; d; d = d->parent()) {
        if (dynamic_cast<const Level2View*>(d)) return d == this;
    }
    return false;
}

ItemMc* Level2View::barItem(const std::string& item) {
    ItemsBar* b = bar();
    return b ? b->item(item) : nullptr;
}

bool Level2View::canTake(const std::string& item) {
    ItemMc* it = barItem(item);
    return it && _r && _r->hasSlotFor(*it);
}

bool Level2View::takeItem(const std::string& item, const Message& text) {
    rt::DisplayObject* picture = child(item);
    ItemMc* it = barItem(item);
    if (!picture || !picture->visible || !it || !_r) return false;
    // A find that cannot land in a full bar leaves its picture where it is.
    if (!_r->hasSlotFor(*it)) {
        app().trace("no free slot for " + item);
        return false;
    }
    _r->sendScore();
    say(text);
    it->finds = 1;
    _r->MV_this(*picture, *it);
    return true;
}

// An item that is not in the bar with curState 1 brings only missingText, and nothing is spent.
bool Level2View::putItem(const std::string& item, const Message& text, int missingText) {
    ItemMc* it = barItem(item);
    if (!it || it->curState != 1) {
        say(missingText);
        return false;
    }
    spendItem(item);
    say(text);
    return true;
}

void Level2View::spendItem(const std::string& item) {
    ItemMc* it = barItem(item);
    if (!it) return;
    // Only a slot the item still holds is freed, never another item's.
    bool holds = it->holdsSlot();
    it->puton = true;
    it->visible = false;
    it->curState = 0;
    if (ItemsBar* b = bar()) {
        if (rt::DisplayObject* z = b->zoomin()) z->visible = false;
        if (rt::DisplayObject* f = b->selframe()) f->visible = false;
    }
    // itembar_i counts from 1 and myArray from 0: an item in slot 3 clears index 2.
    if (holds && _r) _r->myArray[static_cast<size_t>(it->itembar_i - 1)] = 0;
}

void Level2View::startCheck(std::function<void()> test) {
    // A check already running stays; the new test is dropped.
    if (check_) return;
    check_ = app().timers().every(*this, kCheckMs, std::move(test));
}

void Level2View::stopCheck() {
    if (check_) app().timers().cancel(*check_);
    // Emptying the handle lets startCheck() arm again.
    check_.reset();
}

}  // namespace game::level2
