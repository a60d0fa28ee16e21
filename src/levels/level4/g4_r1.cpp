/*
 * Stops the clip at construction, asks for no children or labels and handles no taps itself.
 */
#include "g4_r1.h"

namespace game::level4 {

rt::Needs g4_r1::needs() { return {}; }

g4_r1::g4_r1(const rt::ClipInit& init) : View(init) { stop(); }

}  // namespace game::level4
