#pragma once
#include "core/View.h"

namespace game::level5 {

// The picture frame on the wall of room 4: intact, or with its partition
// pried up once the dagger has been used on it.
class g5_r4frame : public View {
public:
    explicit g5_r4frame(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().atLeast(2); }
};

}  // namespace game::level5
