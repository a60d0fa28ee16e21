/*
 * Shows four parts of the room, handle, chain, ring and suozi, according to whether their items
 * are used.
 */
#include "g4_r4.h"

namespace game::level4 {

rt::Needs g4_r4::needs() { return rt::Needs().child("handle").child("chain").child("ring").child("suozi"); }

g4_r4::g4_r4(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"handle", "g4_handle"}, {"chain", "g4_chain"}, {"ring", "g4_ring"}, {"suozi", "g4_suozi"}});
}

}  // namespace game::level4
