/*
 * Starts with "ct" hidden; g9_mcwoodbtnon shows it at the end of a press.
 */
#include "g9_r2ct.h"

namespace game::level9 {

g9_r2ct::g9_r2ct(const rt::ClipInit& init) : Level9View(init) {
    stop();
    show("ct", false);
}

}  // namespace game::level9
