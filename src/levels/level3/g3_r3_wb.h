#pragma once
#include "PressSocket.h"

namespace game::level3 {

// Five blocks once the stone block is in; its last presses last for the app's life, and the
// opening comes 200 ms after the matching press, even when the view has gone by then.
class g3_r3_wb : public PressSocket {
public:
    explicit g3_r3_wb(const rt::ClipInit& init);
    static rt::Needs needs() { return needsOf(setup()); }
    static PressSocketSetup setup();

    static constexpr int kOpenDelayMs = 200;

protected:
    void matched() override;
};

}  // namespace game::level3
