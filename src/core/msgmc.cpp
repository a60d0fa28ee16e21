/*
 * The constructor and the last frame's script both hide and stop the banner.
 */
#include "msgmc.h"

namespace game {

msgmc::msgmc(const rt::ClipInit& init) : rt::MovieClip(init) {
    visible = false;
    stop();
    addFrameScript(kLastFrame, [this] {
        visible = false;
        stop();
    });
}

}  // namespace game
