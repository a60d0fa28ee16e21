/*
 * Stops on the frame given by the root's frame_i, or 1 without a root.
 */
#include "mc_charpter1.h"

#include "MainGame.h"

namespace game {

mc_charpter1::mc_charpter1(const rt::ClipInit& init) : rt::MovieClip(init) {
    const MainGame* root = MainGame::of(*this);
    gotoAndStop(root ? root->frame_i : 1);
}

}  // namespace game
