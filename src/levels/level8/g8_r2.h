#pragma once
#include "core/View.h"

namespace game::level8 {

// Room 2, display only: the runner, the fourth disc and the pan's right part as their close-ups leave them.
class g8_r2 : public View {
public:
    explicit g8_r2(const rt::ClipInit& init);
    static rt::Needs needs();

};

}  // namespace game::level8
