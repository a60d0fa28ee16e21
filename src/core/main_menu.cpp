/*
 * Makes the button and its art one target for taps.
 */
#include "main_menu.h"

namespace game {

main_menu::main_menu(const rt::ClipInit& init) : rt::MovieClip(init) { mouseChildren = false; }

}  // namespace game
