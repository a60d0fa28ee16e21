#pragma once
#include <string>

#include "runtime/MovieClip.h"

namespace game {

// The item viewer: one item enlarged over the level. `itemsmc` holds a frame
// per item, labelled with its name; `closebtn` closes it. Its backdrop covers
// the level scene, so taps meant for the scene stop here, and leaves the
// bar's side free so that the bar keeps working while the viewer is open.
class Viewmc : public rt::MovieClip {
public:
    explicit Viewmc(const rt::ClipInit& init);

    rt::MovieClip* itemsmc() const { return childAs<rt::MovieClip>("itemsmc"); }
    rt::DisplayObject* closebtn() const { return child("closebtn"); }

    // Shows the item's frame; opening while open moves to the new item.
    void open(const std::string& itemName);
    // Back to the empty frame, which also removes a view placed on the item's frame.
    void close();
};

}  // namespace game
