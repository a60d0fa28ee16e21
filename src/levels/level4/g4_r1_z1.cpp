/*
 * Configures OpenAtTap with its trigger, prize and reveal frame; needs() asks for at least that
 * many frames.
 */
#include "g4_r1_z1.h"

namespace game::level4 {

rt::Needs g4_r1_z1::needs() { return rt::Needs().child("trigger").child("g4_qian").atLeast(kRevealFrame); }

g4_r1_z1::g4_r1_z1(const rt::ClipInit& init) : OpenAtTap(init, kRevealFrame, "g4_qian", "g4_r1_z1_01", "trigger") {
    stop();
}

}  // namespace game::level4
