#pragma once
#include "runtime/MovieClip.h"

namespace game {

// The message banner: its child `msg` holds the text field `msgtxt`. It rests
// hidden on frame 1; the root plays frames 2-75 to show a message, and the
// last frame hides it again.
class msgmc : public rt::MovieClip {
public:
    explicit msgmc(const rt::ClipInit& init);

    static constexpr int kLastFrame = 75;
};

}  // namespace game
