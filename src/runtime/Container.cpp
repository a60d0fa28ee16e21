/*
 * Keeps the ordered list of children, where a later child lies above an earlier one. Every change
 * of the list goes through insertChild() and detach(), which keep the child's parent pointer in
 * step with the list and note the change for the screen. Lookups, bounds, taps and disposal walk
 * the same list.
 */
#include "Container.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "App.h"

namespace rt {

int Container::childIndex(const DisplayObject* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

bool Container::contains(const DisplayObject* c) const {
    for (const DisplayObject* o = c; o; o = o->parent())
        if (o == this) return true;
    return false;
}

DisplayObject* Container::addChild(Ref c) { return addChildAt(std::move(c), numChildren()); }

DisplayObject* Container::addChildAt(Ref c, int index) {
    if (!c) return nullptr;
    if (c->parent_) {
        Container* old = c->parent_;
        // Detached, not removed: the object moves on at once, so it must not be retired. If the
        // old parent is this container, the list is now one shorter, which is why the index is
        // clamped only afterwards: with 3 children, re-adding one at index 3 lands at 2.
        old->detach(c.get());
    }
    insertChild(c, std::clamp(index, 0, numChildren()));
    return c.get();
}

void Container::insertChild(Ref c, int index) {
    c->parent_ = this;
    markChildrenShown(*this);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(c));
}

Ref Container::detach(DisplayObject* c) {
    int i = childIndex(c);
    if (i < 0) return nullptr;
    // This copy keeps the child alive when the erase drops the list's own reference.
    Ref r = children_[i];
    children_.erase(children_.begin() + i);
    r->parent_ = nullptr;
    markChildrenShown(*this);
    return r;
}

void Container::removeChild(DisplayObject* c) {
    if (Ref r = detach(c)) app().retire(std::move(r));
}

void Container::moveToTop(DisplayObject* c) { setChildIndex(c, numChildren() - 1); }

void Container::setChildIndex(DisplayObject* c, int index) {
    if (Ref r = detach(c)) insertChild(std::move(r), index);
}

DisplayObject* Container::child(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

DisplayObject* Container::find(const std::string& n, bool visibleOnly) const {
    std::deque<const Container*> queue{this};
    while (!queue.empty()) {
        const Container* c = queue.front();
        queue.pop_front();
        for (auto& ch : c->children_) {
            // Skips the whole subtree, as a hidden container is never queued.
            if (visibleOnly && !ch->visible) continue;
            if (ch->name == n) return ch.get();
            if (auto* sub = dynamic_cast<const Container*>(ch.get())) queue.push_back(sub);
        }
    }
    return nullptr;
}

Rect Container::bounds(const DisplayObject* space) const {
    Rect r = DisplayObject::bounds(space);
    for (auto& c : children_)
        if (c->visible) r = r.united(c->bounds(space));
    return r;
}

// Asks the children from the top down, then falls back on its own content. With mouseChildren off,
// a hit on any child counts as a hit on this container, or as none if mouseEnabled is off too.
Hit Container::hitTest(Point global) {
    if (!visible) return {};
    if (auto clip = clipInLocal()) {
        Point l = globalToLocal(global);
        if (std::isnan(l.x) || !clip->contains(l)) return {};
    }
    bool ownContent = contentBounds().contains(globalToLocal(global));
    for (int i = numChildren() - 1; i >= 0; --i) {
        Hit h = children_[i]->hitTest(global);
        if (h.kind == Hit::None) continue;
        if (!mouseChildren) return mouseEnabled ? Hit{Hit::Object, this} : Hit{};
        if (h.kind == Hit::Object) return h;
        // A drawing that takes no taps belongs to this container; one that
        // takes none lets the tap through to what lies below.
        if (mouseEnabled) return {Hit::Object, this};
    }
    if (ownContent && mouseEnabled) return {Hit::Object, this};
    return {};
}

void Container::dispose() {
    for (auto& c : children_) c->dispose();
    DisplayObject::dispose();
}

}  // namespace rt
