#pragma once
#include "core/View.h"

namespace game::level4 {

// Room 4: the door's handle and chain, the ring and the luminous object, each once placed.
class g4_r4 : public View {
public:
    explicit g4_r4(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level4
