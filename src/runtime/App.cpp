/*
 * Drives the running app: its clock, its input, the making of display objects and their release.
 * `advanceTo` carries time from one due timer, sound end or frame tick to the next, while the
 * input methods turn taps, swipes and keys into events that bubble up from a target or go straight
 * to the stage. This work runs inside a `Dispatch`, and retired objects stay alive until the
 * outermost one ends. Changes to objects are noted as they happen and weighed for visibility only
 * when `screenChanged` is asked. `start` has to come first, as it builds the stage the rest works
 * on.
 */
#include "App.h"

#include <algorithm>
#include <cmath>

#include "FilledRect.h"
#include "Picture.h"
#include "TextField.h"

namespace rt {

App::Dispatch::~Dispatch() {
    // Dispatches nest, for instance `key` around `notifyStage`. Only the outermost frees objects,
    // so a listener can retire one that code further up the call stack is still using.
    if (--app_.depth_ == 0) {
        // Releasing may release more (a view's children): loop until empty.
        while (!app_.graveyard_.empty()) {
            std::vector<Ref> dead;
            // Swapped out first, so that destructors which retire more objects add to an empty
            // list and not to the one being destroyed.
            dead.swap(app_.graveyard_);
        }
    }
}

App::App(Platform& platform, std::shared_ptr<const Content> content, const ClassRegistry& registry, uint64_t seed)
    : platform_(platform),
      content_(std::move(content)),
      registry_(registry),
      random_(seed),
      sound_(*this, platform.sound(), *content_),
      wallAtStart_(platform.wallMs()) {}

App::~App() {
    // Disposed before the graveyard is cleared, so that whatever this retires is freed while the
    // app's members still exist.
    if (stage_) stage_->dispose();
    graveyard_.clear();
}

void App::start() {
    Dispatch d(*this);
    stage_ = std::make_shared<Stage>(*this);
    DeviceFacts f = platform_.facts();
    stage_->stageWidth = f.stageWidth;
    stage_->stageHeight = f.stageHeight;
    stage_->color = content_->stageColor;
    const Symbol* s = content_->symbol(content_->root);
    ClipInit init{*this, s, stage_.get(), nullptr, 1};
    root_ = registry_.create(init);
    root_->name = "root";
    stage_->addChild(root_);
    // Run after the root has its name and its place on the stage, so its first scripts can rely on
    // both.
    root_->runPendingScripts();
    // The content is read whole before the app starts: report it loaded.
    Event progress(EventType::LoadProgress);
    progress.bytesLoaded = progress.bytesTotal = static_cast<double>(content_->totalBytes);
    loader_.notify(progress);
    Event done(EventType::LoadComplete);
    loader_.notify(done);
}

// Milliseconds since the app was made, by the wall clock; without one, the app's own time, which
// moves only through `advanceTo`.
double App::clockMs() {
    std::optional<double> wall = platform_.wallMs();
    if (!wall || !wallAtStart_) return now_;
    return *wall - *wallAtStart_;
}

LocalStore& App::store(const std::string& name) {
    // Made on first use and then kept, so the same name gives the same store and the reference
    // stays good for the app's life.
    auto& s = stores_[name];
    if (!s) s = std::make_unique<LocalStore>(platform_.dataDir(), name);
    return *s;
}

bool App::openUrl(const std::string& url) {
    // Only web addresses reach the browser.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        trace("not a web address: " + url);
        return false;
    }
    return platform_.openUrl(url);
}

void App::noteShownChange(const DisplayObject& o, bool children) {
    // Once a visible change is known, further notes add nothing until `screenPresented`.
    if (screenChanged_) return;
    bool& noted = children ? o.childChangeNoted_ : o.ownChangeNoted_;
    if (noted) return;
    // An object may carry both notes but is listed once.
    bool listed = o.ownChangeNoted_ || o.childChangeNoted_;
    // Still being built, so not on any stage yet: inserting it will tell.
    std::weak_ptr<const DisplayObject> w = o.weak_from_this();
    if (w.expired()) return;
    noted = true;
    if (!listed) changed_.push_back(std::move(w));
}

// Seen when every ancestor (and the object itself, for its children) is
// visible and the top is the stage.
bool App::showsOnStage(const DisplayObject& o, bool withItself) const {
    // Starting from the object itself lets the stage pass, although it has no parent to climb to.
    // A detached tree ends at another top and fails.
    const DisplayObject* top = &o;
    for (const DisplayObject* p = withItself ? &o : o.parent(); p; p = p->parent()) {
        if (!p->visible || p->alpha <= 0) return false;
        top = p;
    }
    return top == stage_.get();
}

bool App::screenChanged() {
    for (auto& w : changed_) {
        auto o = w.lock();
        if (!o) continue;
        // Its own look shows as soon as its ancestors do: a weaker test than its children's.
        bool shows = !screenChanged_ && showsOnStage(*o, !o->ownChangeNoted_);
        // Cleared even when the answer is already known, or the object could never be noted again.
        // It must follow the test above, which reads the flag.
        o->ownChangeNoted_ = o->childChangeNoted_ = false;
        if (shows) screenChanged_ = true;
    }
    changed_.clear();  // keeps its room: noting allocates nothing once warm
    return screenChanged_;
}

void App::screenPresented() {
    screenChanged();  // forgets the noted objects
    screenChanged_ = false;
}

void App::onTick(const Owner& owner, const std::string& tag, std::function<void()> fn) {
    ticker_.addListener(EventType::Tick, owner, tag, [fn = std::move(fn)](Event&) { fn(); });
}

void App::offTick(const Owner& owner, const std::string& tag) { ticker_.removeListener(EventType::Tick, owner, tag); }

// Multiply before dividing, so tick n falls on n * 1000 / fps exactly.
double App::nextDue() const { return std::min((ticks_ + 1) * 1000.0 / content_->fps, timers_.nextDue()); }

// Runs everything due up to and including `ms`, in order of time. At 25 frames a second with a
// timer at 60, advancing from 0 to 100 gives the tick at 40, the timer at 60, the tick at 80, and
// leaves the clock at 100.
void App::advanceTo(double ms) {
    for (;;) {
        double tickAt = (ticks_ + 1) * 1000.0 / content_->fps;
        double timerAt = timers_.nextDue();
        double soundAt = sound_.nextEnd();
        double next = std::min({tickAt, timerAt, soundAt});
        if (next > ms || quit_) break;
        // Something overdue runs at the present time; the clock never goes back.
        now_ = std::max(now_, next);
        timers_.setNow(now_);
        Dispatch d(*this);
        // On a tie timers go first, then sound ends, then the tick. The loop comes round again for
        // the others at the same time.
        if (timerAt <= next) timers_.runDue(now_);
        else if (soundAt <= next) sound_.deliverEnds(now_);
        else doTick();
    }
    now_ = std::max(now_, ms);
    timers_.setNow(now_);
    Dispatch d(*this);
    sound_.deliverEnds(now_);
}

void App::collectPlaying(Container& c, std::vector<std::weak_ptr<DisplayObject>>& out) {
    for (auto& ch : c.children()) {
        if (auto* clip = ch->asClip(); clip && clip->playing()) out.push_back(ch);
        // Children are searched even below a stopped clip, as their timelines run on their own.
        if (auto* sub = ch->asContainer()) collectPlaying(*sub, out);
    }
}

// One frame tick: playing timelines advance (parents before children, each
// running its frame scripts), then the tick hooks run, then the tweens.
void App::doTick() {
    ++ticks_;
    std::vector<std::weak_ptr<DisplayObject>> playing;
    // Borrows the member's buffer and returns it below, so its room is reused from tick to tick.
    playing.swap(playing_);
    playing.clear();
    collectPlaying(*stage_, playing);
    for (auto& w : playing) {
        Ref obj = w.lock();
        MovieClip* clip = obj ? obj->asClip() : nullptr;
        // A script run earlier in this loop may have disposed of this clip or taken it off the
        // stage. A clip that starts playing during the loop is not in the list and first advances
        // on the next tick.
        if (clip && !clip->disposed() && clip->stage()) clip->advanceTick();
    }
    playing.clear();  // lets the clips go
    playing_.swap(playing);
    Event e(EventType::Tick);
    ticker_.notify(e);
    tweens_.update(tickMs());
}

void App::bubble(DisplayObject* target, Event& e) {
    // The path is fixed and held by strong references before any listener runs, so a listener that
    // removes objects neither cuts it short nor frees them midway.
    std::vector<Ref> chain;
    for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->self());
    e.target = target;
    for (auto& o : chain) {
        e.currentTarget = o.get();
        o->notify(e);
        if (e.stopped()) break;
    }
}

void App::tapAt(Point p) {
    if (!stage_) return;
    Dispatch d(*this);
    Hit h = stage_->hitTest(p);
    // A tap that hits nothing goes to the stage, so its listeners still hear it.
    tap(h.object ? h.object : stage_.get());
}

void App::tap(DisplayObject* target) {
    if (!target) return;
    Dispatch d(*this);
    // Held weakly, so a new object that happens to get a dead one's address is not taken for it.
    Ref last = lastTap_.lock();
    bool dbl = target->doubleTapEnabled && last.get() == target && now_ - lastTapAt_ <= kDoubleTapMs;
    Event e(dbl ? EventType::DoubleTap : EventType::Tap);
    if (dbl) {
        // Forgotten after a double tap, so quick taps alternate: tap, double tap, tap, double tap.
        lastTap_.reset();
    } else {
        lastTap_ = target->self();
        lastTapAt_ = now_;
    }
    bubble(target, e);
}

void App::notifyStage(Event& e) {
    Dispatch d(*this);
    e.target = e.currentTarget = stage_.get();
    stage_->notify(e);
}

void App::swipe(int offsetX) {
    Event e(EventType::Swipe);
    e.offsetX = offsetX;
    notifyStage(e);
}

void App::key(Key k) {
    Dispatch d(*this);
    Event e(EventType::KeyDown);
    e.key = k;
    notifyStage(e);
    // As on a phone: unless a listener keeps it, back or exit leaves the app.
    if (!e.defaultPrevented() && (k == Key::Back || k == Key::Exit)) requestExit();
}

void App::resize(int w, int h) {
    // The new size is in place before the event, so listeners can lay out by it.
    stage_->stageWidth = w;
    stage_->stageHeight = h;
    markScreenChanged();
    Event e(EventType::Resize);
    notifyStage(e);
}

void App::activate() {
    Event e(EventType::Activate);
    notifyStage(e);
}

void App::deactivate() {
    Event e(EventType::Deactivate);
    notifyStage(e);
}

// Listeners of `Exiting` may refuse. After that `quit_` is set, which stops `advanceTo` from
// running ticks and timers, and `Exit` only informs; a request made from its listener returns at
// once.
void App::requestExit() {
    if (quit_) return;
    Event e(EventType::Exiting);
    notifyStage(e);
    if (e.defaultPrevented()) return;
    quit_ = true;
    Event bye(EventType::Exit);
    notifyStage(bye);
}

Ref App::instantiate(const Placement& p, MovieClip* parent, int parentFrame) {
    Ref obj;
    switch (p.kind) {
        case PlacementKind::Clip: {
            ClipInit init{*this, content_->symbol(p.symbol), parent, &p, parentFrame};
            return registry_.create(init);  // the clip applies its placement itself
        }
        case PlacementKind::Art: obj = std::make_shared<Picture>(*this, p.art, p.width, p.height); break;
        case PlacementKind::Text: {
            auto t = std::make_shared<TextField>(*this);
            t->text = p.text;
            t->fontSize = p.fontSize;
            // Drops the top byte: 0xFF336699 becomes 0x336699. A rectangle below gets its colour
            // whole.
            t->color = p.color & 0xFFFFFF;
            t->align = p.align;
            t->bold = p.bold;
            t->boxWidth = p.width;
            t->boxHeight = p.height;
            obj = t;
            break;
        }
        case PlacementKind::Rect: obj = std::make_shared<FilledRect>(*this, p.width, p.height, p.color); break;
        case PlacementKind::Empty: obj = std::make_shared<MovieClip>(*this); break;
    }
    applyPlacement(*obj, p, parentFrame);
    return obj;
}

// An unknown name gives an empty clip and a trace line, not null. A known one has its pending
// scripts run while it still has no parent.
std::shared_ptr<MovieClip> App::createSymbol(const std::string& symbol) {
    const Symbol* s = content_->symbol(symbol);
    if (!s) {
        trace("no symbol '" + symbol + "'");
        return std::make_shared<MovieClip>(*this);
    }
    ClipInit init{*this, s, nullptr, nullptr, 1};
    auto clip = registry_.create(init);
    clip->runPendingScripts();
    return clip;
}

// Retired outside a `Dispatch`, an object waits until the next outermost one ends.
void App::retire(Ref obj) { graveyard_.push_back(std::move(obj)); }

void App::trace(const std::string& line) {
    traceLog_.push_back(line);
    // At 2001 lines the oldest 1000 go at once, which leaves 1001 and spares shifting the log on
    // every line.
    if (traceLog_.size() > 2000) traceLog_.erase(traceLog_.begin(), traceLog_.begin() + 1000);
    platform_.trace(line);
}

}  // namespace rt
