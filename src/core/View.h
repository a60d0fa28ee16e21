#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "ItemsBar.h"
#include "MainGame.h"
#include "Message.h"
#include "runtime/MovieClip.h"
#include "runtime/Needs.h"
#include "runtime/Scheduler.h"

namespace game {

// What a level's room or close-up view shares: the root and the bar, the
// item flags it decides by, its states, one tap handler dispatching on the
// tapped child's name, and delayed steps that can never reach a view that is
// gone. A class that expects children or labels of its symbol declares them
// in `static rt::Needs needs()`; the registry checks them when content loads.
class View : public rt::MovieClip {
public:
    explicit View(const rt::ClipInit& init);

    const std::string& state() const { return state_; }
    // Goes to a state declared with onState and runs its entry; an unknown
    // state is traced and changes nothing.
    void setState(const std::string& s);

    // Runs the step left by onLeave, then leaves for good.
    void dispose() override;

protected:
    // ---- states ----
    void onState(const std::string& s, std::function<void()> enter);
    bool inState(std::initializer_list<const char*> any) const;

    // ---- taps ----
    // Taps whose nearest enclosing view is this one reach onTap with the
    // innermost tapped name; a view nested inside handles its own.
    void hookTaps();
    virtual void onTap(const std::string& /*name*/, rt::Event& /*e*/) {}
    // The number n in `prefix` + n, for exactly first..last; 0 for any other name.
    static int numbered(const std::string& name, const std::string& prefix, int first, int last);

    // ---- items ----
    bool found(const std::string& item);
    bool used(const std::string& item);
    bool selected(const std::string& item);
    // Uses the item when it is selected, else shows the missing text.
    bool useSelected(const std::string& item, const Message& useText, const Message& missingText);
    // Picks up the item whose picture is this view's child of that name, when it shows.
    bool pick(const std::string& item, const Message& text);
    bool hasRoomFor(const std::string& item);  // a pick-up of it would land in the bar
    void say(const Message& text);  // a key or a finished text, none for no message
    std::string text(const std::string& key) const;  // the message table's text
    void sound(const std::string& soundClass);

    // ---- children ----
    void show(const std::string& child, bool on);
    // Each (child, item): the child is shown exactly while the item is used.
    void showWhileUsed(std::initializer_list<std::pair<const char*, const char*>> placed);
    rt::MovieClip* clip(const std::string& child) const { return childAs<rt::MovieClip>(child); }
    // Stops a moving part on frame 1 and runs `atEnd` when it reaches its last frame.
    rt::MovieClip* armPart(const std::string& child, std::function<void()> atEnd);

    // ---- delayed steps ----
    // A step `ms` from now that dies with the view.
    rt::TimerId later(double ms, std::function<void()> step);
    // The same, at most one pending under a tag: a second call while one waits adds nothing.
    bool laterOnce(const std::string& tag, double ms, std::function<void()> step);
    // A step that outlives the view: `ms` from now `shown` runs when the view
    // still shows, else `gone` runs on the root alone, so nothing reaches the
    // view once it has left.
    void laterBeyond(double ms, std::function<void()> shown, std::function<void(MainGame&)> gone);
    // `check` every `ms` while the view shows, stopping for good once it, or
    // anything above it, has left the display; polling again while one runs adds nothing.
    void poll(double ms, std::function<void()> check);
    void stopPoll();

    // ---- leaving ----
    // A step that must happen even when the player walks away midway (an
    // item handed over late in an animation): it runs on the root alone,
    // once, when the view leaves the display. A later call replaces it; an
    // empty step clears it, for when the view has done the work itself.
    void onLeave(std::function<void(MainGame&)> step);

    // ---- the level's own state ----
    template <class T>
    T& run() {
        return _r->run<T>();
    }
    template <class T>
    T& lasting() {
        return _r->lasting<T>();
    }

    // The bar lies above the scene on the root, so a room built with the
    // level frame comes before it: looked up again until it is there.
    ItemsBar* bar();

    MainGame* _r = nullptr;
    ItemsBar* _i = nullptr;
    std::string state_;

private:
    ItemMc* item(const std::string& name);
    bool ownsTap(const rt::DisplayObject* target) const;
    bool onDisplay() const;

    std::map<std::string, std::function<void()>> states_;
    std::map<std::string, rt::TimerId> pending_;
    std::optional<rt::TimerId> poll_;
    std::function<void(MainGame&)> leave_;
};

}  // namespace game
