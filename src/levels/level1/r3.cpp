/*
 * Shows three items in the room once they have been used.
 */
#include "r3.h"

namespace game::level1 {

r3::r3(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g1_yuan", "g1_yuan"}, {"g1_handle", "g1_handle"}, {"g1_sz", "g1_sz"}});
}

}  // namespace game::level1
