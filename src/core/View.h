#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "ItemsBar.h"
#include "MainGame.h"
#include "Message.h"
#include "runtime/MovieClip.h"

namespace game {

// What a level's room or close-up view shares: the root and the bar, the
// item flags it decides by, its text state and one tap handler dispatching
// on the tapped child's name.
class View : public rt::MovieClip {
public:
    explicit View(const rt::ClipInit& init);

    const std::string& state() const { return state_; }

protected:
    // Taps anywhere inside the view reach onTap with the innermost name.
    void hookTaps();
    virtual void onTap(const std::string& /*name*/, rt::Event& /*e*/) {}

    bool found(const std::string& item);
    bool used(const std::string& item);
    bool selected(const std::string& item);

    // Uses the item when it is selected, else shows the missing text `lang<n>`.
    bool useSelected(const std::string& item, const Message& useText, int missingText);
    // Picks up the item whose picture is this view's child of that name, when it shows.
    void pick(const std::string& item, const Message& text);
    void say(const Message& text);  // a key or a finished text, none for no message
    void missing(int text);         // the text keyed lang<n>
    void sound(const std::string& soundClass);

    void show(const std::string& child, bool on);
    // Each (child, item): the child is shown exactly while the item is used.
    void showWhileUsed(std::initializer_list<std::pair<const char*, const char*>> placed);
    rt::MovieClip* clip(const std::string& child) const { return childAs<rt::MovieClip>(child); }
    // Stops a moving part on frame 1 and runs `atEnd` when it reaches its last frame.
    rt::MovieClip* armPart(const std::string& child, std::function<void()> atEnd);

    // The bar lies above the scene on the root, so a room built with the
    // level frame comes before it: looked up again until it is there.
    ItemsBar* bar();

    MainGame* _r = nullptr;
    ItemsBar* _i = nullptr;
    std::string state_;

private:
    ItemMc* item(const std::string& name);
};

}  // namespace game
