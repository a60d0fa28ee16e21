/*
 * Stops on the caption for the device's language; the match is exact, so a plain "zh" gets frame
 * 3.
 */
#include "mc_changelang.h"

#include "runtime/App.h"

namespace game {

mc_changelang::mc_changelang(const rt::ClipInit& init) : rt::MovieClip(init) {
    gotoAndStop(frameFor(app().facts().language));
}

int mc_changelang::frameFor(const std::string& language) {
    if (language == "zh-CN") return 1;
    if (language == "zh-TW") return 2;
    return 3;
}

}  // namespace game
