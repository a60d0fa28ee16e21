#pragma once
#include "core/View.h"

namespace game::level7 {

// Room 1: the snake, scorpion and lamp walls show what has been opened; no taps of its own.
class g7_r1 : public View {
public:
    explicit g7_r1(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level7
