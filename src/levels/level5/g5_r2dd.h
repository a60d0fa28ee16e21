#pragma once
#include <string>

#include "levels/common/Socket.h"

namespace game::level5 {

// The stone buttons: the slate goes in as the sixth; the presses, kept as
// "a" and one digit each, open the compartment when they spell the answer.
class g5_r2dd : public common::Socket {
public:
    explicit g5_r2dd(const rt::ClipInit& init);

    static constexpr const char* kAnswer = "a615243";
    static constexpr int kButtons = 6;
    static constexpr double kCheckMs = 300;

    static rt::Needs needs();

private:
    void check();
    void release();
};

}  // namespace game::level5
