#include "gameScene0.h"

namespace game::level0 {

gameScene0::gameScene0(const rt::ClipInit& init) : Scene(init) {
    triggerData["r1.t_r1_box"] = "r1-box";
    triggerData["r1.t_r1_doortop"] = "r1-doortop";
    triggerData["r1.t_r1_sz"] = "r1-sz";
    triggerData["r1.t_r1_torch"] = "r1-torch";
    triggerData["r1.t_r1_zz"] = "r1-zz";
    // The room has no side arrows; the entries keep the table complete.
    arrowData["r1.a_right"] = "r1";
    arrowData["r1.a_left"] = "r1";
    curRoom = "r1";
}

}  // namespace game::level0
