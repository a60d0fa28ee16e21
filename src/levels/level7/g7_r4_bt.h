#pragma once
#include "core/View.h"

namespace game::level7 {

// The clue of the stone buttons: the four buttons drawn as in room 3, each
// with a mark telling at which step it is pressed.
class g7_r4_bt : public View {
public:
    explicit g7_r4_bt(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kButtons = 4;
};

}  // namespace game::level7
