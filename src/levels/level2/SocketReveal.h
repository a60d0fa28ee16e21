#pragma once
#include "Level2View.h"

namespace game::level2 {

// A socket that takes an item and then reveals the next one.
struct SocketSetup {
    const char* item;
    int useText;        // lang<n>, 0: none
    int missingText;    // lang<n>, 0: a tap without the item does nothing
    bool playsOnUse;    // the use plays on from frame 2 and a used socket shows the reveal frame;
                        // else the use rests on frame 2, whose area2 plays on from frame 3
    const char* useSound;   // played with the use, or nullptr
    const char* stepSound;  // played on each tap of area2, or nullptr
    int revealFrame;
    const char* prize;
    int prizeText;
    int hideFrame;  // a frame mid-animation that already hides a found prize, 0: none
};

class SocketReveal : public Level2View {
public:
    SocketReveal(const rt::ClipInit& init, SocketSetup setup);

private:
    void onFirstFrame();
    void onTap(const std::string& name, rt::Event& e) override;
    void onSocket();
    void showPrize();

    SocketSetup setup_;
};

}  // namespace game::level2
