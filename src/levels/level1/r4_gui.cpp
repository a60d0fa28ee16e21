/*
 * Shows g1_lasou on the cabinet once it has been used.
 */
#include "r4_gui.h"

namespace game::level1 {

r4_gui::r4_gui(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g1_lasou", "g1_lasou"}});
}

}  // namespace game::level1
