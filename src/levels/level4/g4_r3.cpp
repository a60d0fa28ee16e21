/*
 * Shows handle and budao by whether their items are used, but chain by whether g4_chain has been
 * found.
 */
#include "g4_r3.h"

namespace game::level4 {

rt::Needs g4_r3::needs() { return rt::Needs().child("handle").child("chain").child("budao"); }

g4_r3::g4_r3(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"handle", "g4_gang"}, {"budao", "g4_budao"}});
    show("chain", found("g4_chain"));
}

}  // namespace game::level4
