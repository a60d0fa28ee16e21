/*
 * Moves a clip along its timeline and keeps its placed children matched to the frame it shows.
 * Jumps and ticks both end in showFrame, which applies an authored stop, updates the children and
 * then runs the frame's scripts. The constructor builds the first frame's children but leaves its
 * scripts pending; the parent's insertPlaced runs them once the clip is in the tree. An id in
 * placed_ means that placement is already handled for its current span.
 */
#include "MovieClip.h"

#include <algorithm>

#include "App.h"

namespace rt {

void applyPlacement(DisplayObject& d, const Placement& p, int parentFrame) {
    d.name = p.name;
    p.propsAt(parentFrame).applyTo(d);
    if (p.mouseEnabled) d.mouseEnabled = *p.mouseEnabled;
    if (auto* c = dynamic_cast<Container*>(&d); c && p.mouseChildren) c->mouseChildren = *p.mouseChildren;
    d.doubleTapEnabled = p.doubleTap;
    d.blend = p.blend;
    d.clipRect = p.clip;
    d.pose = p.pose;
}

MovieClip::MovieClip(const ClipInit& init) : Container(init.app), symbol_(init.symbol) {
    setParentEarly(init.parent);
    if (init.placement) applyPlacement(*this, *init.placement, init.parentFrame);
    syncChildren();
    if (stopsAt(frame_)) playing_ = false;
}

MovieClip::MovieClip(App& app) : Container(app) {}

std::string MovieClip::className() const {
    if (symbol_ && !symbol_->cls.empty()) return symbol_->cls;
    return "MovieClip";
}

// 0 stands for an unknown label; callers then skip the jump, so frame and play state both stay as
// they were.
int MovieClip::resolve(const std::string& label) const {
    int f = frameOf(label);
    if (f == 0) app().trace("no frame label '" + label + "' in " + className() + " '" + name + "'");
    return f;
}

void MovieClip::gotoAndStop(int frame) { goTo(frame, false); }
void MovieClip::gotoAndPlay(int frame) { goTo(frame, true); }
void MovieClip::gotoAndStop(const std::string& label) {
    if (int f = resolve(label)) goTo(f, false);
}
void MovieClip::gotoAndPlay(const std::string& label) {
    if (int f = resolve(label)) goTo(f, true);
}

void MovieClip::goTo(int frame, bool play) {
    // Set even when the frame stays the same, so gotoAndPlay on the current frame resumes without
    // rerunning scripts; set before showFrame, so an authored stop on the target still wins.
    playing_ = play;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;  // the frame shown is not rebuilt
    showFrame(frame);
}

void MovieClip::advanceTick() {
    if (!playing_ || disposed()) return;
    int next = frame_ < totalFrames() ? frame_ + 1 : 1;
    // A one-frame clip wraps to itself, and its scripts don't rerun on each tick.
    if (next != frame_) showFrame(next);
}

bool MovieClip::stopsAt(int frame) const {
    return symbol_ && std::find(symbol_->stops.begin(), symbol_->stops.end(), frame) != symbol_->stops.end();
}

void MovieClip::showFrame(int frame) {
    frame_ = frame;
    // A jump made inside the constructor runs its scripts here, so the later runPendingScripts
    // must find nothing to do.
    scriptsPending_ = false;
    if (stopsAt(frame)) playing_ = false;  // before the frame's scripts, which may play on
    syncChildren();
    runScripts(frame);
}

void MovieClip::runPendingScripts() {
    if (!scriptsPending_) return;
    scriptsPending_ = false;
    runScripts(frame_);
}

void MovieClip::runScripts(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    std::vector<Script> list = it->second;  // scripts may add or remove scripts
    // Empty while a constructor goes to a frame: nothing can free us then.
    Ref keep = weak_from_this().lock();
    for (auto& s : list) {
        if (disposed() || frame_ != frame) return;  // a script left the frame
        if (s.life.alive()) s.fn();
    }
}

void MovieClip::addFrameScript(int frame, const Owner& owner, std::function<void()> fn) {
    auto& list = scripts_[frame];
    // Also drops entries of dead owners; a replacing script goes to the end of the frame's order.
    std::erase_if(list, [&](const Script& s) { return s.owner == &owner || !s.life.alive(); });
    list.push_back({&owner, owner.lifetime(), std::move(fn)});
}

void MovieClip::removeFrameScript(int frame, const Owner& owner) {
    auto it = scripts_.find(frame);
    if (it != scripts_.end()) std::erase_if(it->second, [&](const Script& s) { return s.owner == &owner; });
}

// A placed object that code took off (a picked-up picture) stays forgotten
// until its span ends: the timeline neither touches it nor puts it back.
DisplayObject* MovieClip::placedChild(int id) const {
    auto it = placed_.find(id);
    if (it == placed_.end()) return nullptr;
    Ref obj = it->second.lock();
    return obj && obj->parent() == this ? obj.get() : nullptr;
}

void MovieClip::syncChildren() {
    if (!symbol_) return;
    for (auto it = placed_.begin(); it != placed_.end();) {
        // Placement ids double as indexes into symbol_->children.
        if (symbol_->children[it->first].spans(frame_)) { ++it; continue; }
        DisplayObject* obj = placedChild(it->first);
        it = placed_.erase(it);
        if (!obj) continue;
        obj->dispose();
        removeChild(obj);
    }
    for (auto& p : symbol_->children) {
        if (!p.spans(frame_)) continue;
        if (placed_.count(p.id)) {
            DisplayObject* obj = placedChild(p.id);
            // Only animated placements are reapplied, so what code changed on a still one survives
            // a frame change.
            if (obj && p.animated()) p.propsAt(frame_).applyTo(*obj);
            continue;
        }
        if (Ref obj = app().instantiate(p, this, frame_)) insertPlaced(p, std::move(obj));
    }
}

// Timeline children keep their authored depth order among themselves: below
// the nearest one placed above, else just above the nearest one placed below.
void MovieClip::insertPlaced(const Placement& p, Ref obj) {
    // With ids 2 and 7 at indexes 0 and 1, id 5 takes index 1, that of 7; with no placed neighbour
    // the object goes on top.
    int index = numChildren();
    bool found = false;
    for (auto it = placed_.upper_bound(p.id); it != placed_.end() && !found; ++it)
        if (DisplayObject* o = placedChild(it->first)) index = childIndex(o), found = true;
    for (auto it = std::make_reverse_iterator(placed_.lower_bound(p.id)); it != placed_.rend() && !found; ++it)
        if (DisplayObject* o = placedChild(it->first)) index = childIndex(o) + 1, found = true;
    // Recorded before the child's scripts run: one of them may move this clip to another frame,
    // and that nested sync must not build the same placement again.
    placed_[p.id] = obj;
    // Taken before the move below empties obj.
    MovieClip* clip = dynamic_cast<MovieClip*>(obj.get());
    insertChild(std::move(obj), index);
    if (clip) clip->runPendingScripts();
}

}  // namespace rt
