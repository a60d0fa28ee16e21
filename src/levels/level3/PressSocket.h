#pragma once
#include <string>
#include <vector>

#include "core/View.h"

namespace game::level3 {

// What a socket with a press order is made of: the item that makes its
// buttons, their names (a press records its index + 1), the order, the prize.
struct PressSocketSetup {
    const char* item;
    const char* useKey;
    const char* missingKey;
    std::vector<std::string> buttons;
    std::vector<int> order;
    const char* sound;
    int openStop;  // the frame the opening rests on
    const char* prize;
    const char* prizeKey;
};

// A socket view ("wait", "ready", "open"): its item installed, the buttons
// appear; a press order in the last presses opens it with its prize.
class PressSocket : public View {
public:
    PressSocket(const rt::ClipInit& init, PressSocketSetup setup);
    void setState(const std::string& s);

protected:
    void begin();  // called by the derived constructor, once its own parts are set
    virtual std::vector<int>& window() { return window_; }
    virtual bool ignoresPresses() { return false; }
    virtual void matched();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void onButton(size_t index);
    void restButtons();

    PressSocketSetup setup_;
    std::vector<int> window_;
};

}  // namespace game::level3
