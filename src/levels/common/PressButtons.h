#pragma once
#include <functional>
#include <string>

#include "runtime/MovieClip.h"

namespace game::common {

// How a pressed button shows its press, each for as long as it lasts.
class PressButtons {
public:
    // The button takes taps as one object and stops whenever it is back on frame 1.
    static void rest(const rt::Owner& owner, rt::MovieClip* button);
    // Plays the button's press once, from frame 2 back to its rest on frame 1.
    static void playOnce(rt::MovieClip* button);
    // How long playOnce shows the press, in ms: until the button is back on frame 1.
    static double pressMs(const rt::MovieClip* button);
    // Drawn in `mode` (additively unless told) and deaf to taps for `ms`, then back as it was.
    static void light(rt::Container& view, const std::string& button, double ms,
                      rt::BlendMode mode = rt::BlendMode::Add);
    // Opaque for `ms`, then transparent again (hidden spots that still take taps).
    static void flash(rt::Container& view, const std::string& spot, double ms);
    // Fully opaque and deaf to taps for `ms`, then back to `restAlpha`, taking taps again.
    static void glow(rt::Container& view, const std::string& button, double ms, double restAlpha);
    // Hidden for `ms`, then shown again.
    static void blink(rt::Container& view, const std::string& button, double ms);

private:
    using Change = std::function<void(rt::DisplayObject&)>;
    // `on` now, `off` after `ms`, on the button of that name if it is still there.
    static void forAWhile(rt::Container& view, const std::string& button, double ms, const Change& on, Change off);
};

}  // namespace game::common
