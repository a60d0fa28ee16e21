/*
 * Moves a view between rooms, each a frame label, and fades from one to the next. The tables
 * filled by ring and triggers map "room.button" to a room; onTriggerClick looks a tap up there,
 * sets curRoom and has loadRoom show it. A trigger pushes the room being left onto roomStack and
 * a_down pops it, so the stack decides which arrows show.
 */
#include "Scene.h"

#include <cmath>

#include "MainGame.h"
#include "runtime/App.h"

namespace game {

Scene::Scene(const rt::ClipInit& init) : rt::MovieClip(init) {
    _r = MainGame::of(*this);
    curRoom = "r1";
    showArrows(true, false, true);
    gotoAndStop("r1");
    addListener(rt::EventType::Tap, *this, "onTriggerClick", [this](rt::Event& e) { onTriggerClick(e); });
}

void Scene::ring(std::initializer_list<const char*> rooms) {
    std::vector<std::string> r(rooms.begin(), rooms.end());
    for (size_t k = 0; k < r.size(); ++k) {
        // For r1, r2, r3 the right of r3 is r1 and the left of r1 is r3. Adding the size before
        // subtracting 1 keeps the unsigned index from wrapping.
        arrowData[r[k] + ".a_right"] = r[(k + 1) % r.size()];
        arrowData[r[k] + ".a_left"] = r[(k + r.size() - 1) % r.size()];
    }
}

void Scene::triggers(std::initializer_list<Trigger> table) {
    for (const Trigger& t : table) {
        // Without a label the name gives one: "t_r1_box" loses its first two characters and
        // becomes "r1-box". A given label is used unchanged.
        std::string label = t.label ? t.label : std::string(t.trigger).substr(2);
        if (!t.label)
            for (char& c : label)
                if (c == '_') c = '-';
        triggerData[std::string(t.from) + "." + t.trigger] = label;
    }
}

void Scene::showArrows(bool left, bool down, bool right) {
    const std::pair<const char*, bool> arrows[] = {{"a_left", left}, {"a_down", down}, {"a_right", right}};
    for (auto& [n, show] : arrows)
        if (rt::DisplayObject* a = child(n)) a->visible = show;
}

void Scene::onTriggerClick(rt::Event& e) {
    if (!e.target) return;
    const std::string& name = e.target->name;
    bool moved = false;
    if (name.rfind("t_", 0) == 0) {
        // followTrigger has already set the arrows, so afterMove isn't needed. A trigger with no
        // entry for this room changes nothing.
        if (followTrigger(name)) loadRoom(curRoom);
        return;
    }
    if (name == "a_down") {
        // An empty stack has nowhere to go back to: nothing changes.
        if (roomStack.empty()) return;
        curRoom = roomStack.back();
        roomStack.pop_back();
        moved = true;
    } else if (name == "a_left" || name == "a_right") {
        moved = followArrow(name);
    }
    if (moved) afterMove();
}

bool Scene::followTrigger(const std::string& name) {
    auto it = triggerData.find(curRoom + "." + name);
    if (it == triggerData.end()) return false;
    roomStack.push_back(curRoom);
    curRoom = it->second;
    showArrows(false, true, false);
    return true;
}

bool Scene::followArrow(const std::string& name) {
    auto it = arrowData.find(curRoom + "." + name);
    if (it == arrowData.end()) return false;
    curRoom = it->second;
    return true;
}

void Scene::afterMove() {
    if (roomStack.empty()) showArrows(true, false, true);
    else showArrows(false, true, false);
    loadRoom(curRoom);
}

void Scene::loadRoom(const std::string& label) {
    mouseChildren = false;
    if (!snapshot_) {
        snapshotPixels_ = std::make_shared<rt::BitmapData>(int(kWidth), int(kHeight), false);
        snapshot_ = std::make_shared<rt::Picture>(app(), snapshotPixels_);
        snapshot_->name = "scene_snapshot";
    }
    // A change during a fade: the old picture leaves first, so the scene is
    // never drawn into its own snapshot.
    if (snapshot_->parent() == this) removeChild(snapshot_.get());
    auto& pixels = app().platform().bitmaps();
    pixels.fillRect(*snapshotPixels_, {0, 0, kWidth, kHeight}, 0);
    // Drawn before gotoAndStop, so the picture holds the old room while the new one appears under
    // it.
    pixels.draw(*snapshotPixels_, *this);
    snapshot_->alpha = 1;
    addChild(snapshot_);
    fadeCounter_ = 0;
    fading_ = true;
    // Hooked under one tag: a change during a fade restarts the count, never doubles the hook.
    app().onTick(*this, "fade", [this] { fadeTick(); });
    gotoAndStop(label);
}

void Scene::fadeTick() {
    unsigned compared = fadeCounter_++;
    if (compared < kFadeTicks) {
        // The counter is already one ahead, so alpha passes 0.5 halfway and reaches 0 on tick
        // kFadeTicks. The tick after that cleans up and lets taps through again.
        snapshot_->alpha = (1 + std::cos(M_PI * fadeCounter_ / kFadeTicks)) / 2;
        return;
    }
    app().offTick(*this, "fade");
    fading_ = false;
    removeChild(snapshot_.get());
    mouseChildren = true;
}

}  // namespace game
