#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::level1 {

// What every level 1 view shares: the root and the bar, the item flags it
// decides by, its text state and one tap handler dispatching on names.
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

    // Uses the item when it is selected, else shows the missing text.
    bool useSelected(const std::string& item, int useText, int missingText);
    void pick(const std::string& item, int text);
    void missing(int text);
    void sound(const std::string& soundClass);

    void show(const std::string& child, bool on);
    // Each (child, item): the child is shown exactly while the item is used.
    void showWhileUsed(std::initializer_list<std::pair<const char*, const char*>> placed);
    rt::MovieClip* clip(const std::string& child) const { return childAs<rt::MovieClip>(child); }
    // Stops a moving part on frame 1 and runs `atEnd` when it reaches its last frame.
    rt::MovieClip* armPart(const std::string& child, std::function<void()> atEnd);

    MainGame* _r = nullptr;
    ItemsBar* _i = nullptr;
    std::string state_;

private:
    ItemMc* item(const std::string& name);
    // The bar lies above the scene on the root, so a room built with the
    // level frame comes before it: looked up again until it is there.
    ItemsBar* bar();
};

}  // namespace game::level1
