#pragma once
#include <string>

#include "core/View.h"

namespace game::level6 {

// What a small door with a shaped indentation is made of.
struct DoorSetup {
    std::string item;         // fits the indentation
    Message missingText;      // a tap on the hot spot without it
    std::string indentation;  // the shaped hollow inside `door`
    std::string prize;        // what lies behind the door
    Message prizeText;
    std::string openSound;    // "": the door opens silently
    // true: the hot spot keeps answering over the placed item; false: it
    // goes once the item is in, and the door's parts take taps only before.
    bool spotStays = false;
};

// A small door whose indentation takes an item ("wait", "ready" once it is
// in, "opening" 400 ms later); a visit after the use finds it shut again,
// and a tap on the door then opens it.
class IndentedDoor : public View {
public:
    IndentedDoor(const rt::ClipInit& init, DoorSetup setup);

    static rt::Needs needsOf(const DoorSetup& s);
    static constexpr double kOpenDelayMs = 400;

protected:
    void begin();  // called by the derived constructor, once its own parts are set
    virtual void onWait() {}

private:
    void enterWait();
    void enterReady();
    void enterOpening();
    void onTap(const std::string& name, rt::Event& e) override;
    void fill(bool filled);
    rt::Container* door() const { return childAs<rt::Container>("door"); }

    DoorSetup setup_;
};

}  // namespace game::level6
