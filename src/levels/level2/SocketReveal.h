#pragma once
#include "levels/common/Socket.h"

namespace game::level2 {

// A level-2 socket: its item goes in at `area1` and the clip then reveals
// the next item on a frame of its own.
struct RevealSetup {
    const char* item;
    int useText;        // lang<n>, 0: none
    int missingText;    // lang<n>, 0: a tap without the item does nothing
    bool playsOnUse;    // the use plays on from frame 2 and a used socket shows the reveal frame;
                        // else the use rests on frame 2, whose area2 plays on from frame 3
    const char* useSound;   // played with the use, or nullptr
    const char* stepSound;  // played on the tap of area2, or nullptr
    int revealFrame;
    const char* prize;
    int prizeText;
    int hideFrame;  // a frame mid-animation that already shows a prize not yet found, 0: none
};

class SocketReveal : public common::Socket {
public:
    SocketReveal(const rt::ClipInit& init, const RevealSetup& setup);
    static common::SocketSetup socketOf(const RevealSetup& r);

private:
    bool prizeTakeable() override { return currentFrame() == revealFrame_; }

    int revealFrame_;
};

}  // namespace game::level2
