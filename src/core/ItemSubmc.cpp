#include "ItemSubmc.h"

namespace game {

// Its frames are pictures, not an animation: it shows whatever the viewer asks for.
ItemSubmc::ItemSubmc(const rt::ClipInit& init) : rt::MovieClip(init) { stop(); }

}  // namespace game
