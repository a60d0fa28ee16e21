#pragma once
#include "runtime/MovieClip.h"

namespace game {

// The item viewer's picture clip: frame 1 is empty (the viewer closed), then
// one frame per item, labelled with the item's name.
class ItemSubmc : public rt::MovieClip {
public:
    explicit ItemSubmc(const rt::ClipInit& init);
};

}  // namespace game
