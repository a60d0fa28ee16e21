#pragma once
#include "runtime/MovieClip.h"

namespace game {

// A caption in the device's language: frame 1 simplified Chinese, 2
// traditional Chinese, 3 anything else. Its hot spot `area1` does nothing.
class mc_changelang : public rt::MovieClip {
public:
    explicit mc_changelang(const rt::ClipInit& init);

    static int frameFor(const std::string& language);
};

}  // namespace game
