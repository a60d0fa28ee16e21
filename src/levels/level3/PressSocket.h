#pragma once
#include <string>
#include <vector>

#include "levels/common/PressWindow.h"
#include "levels/common/Socket.h"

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
class PressSocket : public common::Socket {
public:
    PressSocket(const rt::ClipInit& init, PressSocketSetup setup);
    static common::SocketSetup socketOf(const PressSocketSetup& p);
    static rt::Needs needsOf(const PressSocketSetup& p);

protected:
    // Presses kept elsewhere than in the view (for the app's life).
    void keepPressesIn(std::vector<int>& kept) { window_.keepIn(kept); }
    virtual bool ignoresPresses() { return false; }
    // The order is in: by default the view opens once the last press has played.
    virtual void matched();
    double lastPressMs() const { return lastPressMs_; }

private:
    void onReady() override { restButtons(); }
    void onOpened() override { restButtons(); }
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void onButton(size_t index);
    void restButtons();

    PressSocketSetup press_;
    common::PressWindow<int> window_;
    double lastPressMs_ = 0;
};

}  // namespace game::level3
