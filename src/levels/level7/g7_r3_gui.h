#pragma once
#include <string>
#include <vector>

#include "levels/common/Socket.h"

namespace game::level7 {

// The turtle stone: the star placed in its groove runs a display that
// shows the snake lock's code, its four digits left to right, in a loop.
class g7_r3_gui : public common::Socket {
public:
    explicit g7_r3_gui(const rt::ClipInit& init);
    static rt::Needs needs() { return needsOf(setup()).child("nums/nums").atLeast(kWriteFrame); }

    static constexpr int kWriteFrame = 13;
    // "3,0,7,7" for the code 3, 0, 7, 7.
    static std::string shown(const std::vector<int>& code);

private:
    static common::SocketSetup setup();
    void writeCode();

    std::vector<int> numbers;  // the code
};

}  // namespace game::level7
