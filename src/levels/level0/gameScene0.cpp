#include "gameScene0.h"

namespace game::level0 {

gameScene0::gameScene0(const rt::ClipInit& init) : Scene(init) {
    triggers({{"r1", "t_r1_box"}, {"r1", "t_r1_doortop"}, {"r1", "t_r1_sz"}, {"r1", "t_r1_torch"}, {"r1", "t_r1_zz"}});
    ring({"r1"});  // one room: the side arrows, hidden, would lead back to it
    curRoom = "r1";
}

}  // namespace game::level0
