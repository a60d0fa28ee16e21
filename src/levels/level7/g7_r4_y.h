#pragma once
#include <vector>

#include "levels/common/Socket.h"

namespace game::level7 {

// The shaft wall: five carved marks above it show, left to right, which
// button of the five-button panel to press at each step; the hammer breaks
// the protruding shaft open on the way in.
class g7_r4_y : public common::Socket {
public:
    explicit g7_r4_y(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kMarks = 5;

private:
    static common::SocketSetup setup();
    void onWait() override;

    std::vector<int> resultData;  // the five-button order
};

}  // namespace game::level7
