#pragma once
#include "runtime/MovieClip.h"

namespace game {

// The first menu button: a tap anywhere on it is a tap on the button, so the
// root's menu hook sees it whichever part of the art was hit.
class main_menu : public rt::MovieClip {
public:
    explicit main_menu(const rt::ClipInit& init);
};

}  // namespace game
