/*
 * Shows a press in one of two ways. rest(), playOnce() and pressMs() work with the button's own
 * frames, while light(), flash(), glow() and blink() change a property and have forAWhile() change
 * it back by a timer. Call rest() before playOnce(), since the script it puts on frame 1 is what
 * ends the play.
 */
#include "PressButtons.h"

#include "runtime/App.h"

namespace game::common {

void PressButtons::rest(const rt::Owner& owner, rt::MovieClip* button) {
    if (!button) return;
    button->mouseChildren = false;
    button->gotoAndStop(1);
    button->addFrameScript(1, owner, [button] { button->stop(); });
}

void PressButtons::playOnce(rt::MovieClip* button) {
    // A button with a single frame has no press to play and is left as it is.
    if (button && button->totalFrames() > 1) button->gotoAndPlay(2);
}

double PressButtons::pressMs(const rt::MovieClip* button) {
    if (!button || button->totalFrames() < 2) return 0;
    // With 5 frames the play shows 2, 3, 4, 5 and comes back to 1 on the fifth tick, so the frame
    // count is also the tick count.
    return button->totalFrames() * button->app().tickMs();
}

// The view owns the step back and finds the button again by name, so a
// button gone by then is simply not there.
void PressButtons::forAWhile(rt::Container& view, const std::string& name, double ms, const Change& on,
                             Change off) {
    rt::DisplayObject* b = view.child(name);
    if (!b) return;
    on(*b);
    // The name and `off` are held by value because this call has returned by the time the timer
    // fires.
    view.app().timers().after(view, ms, [&view, name, off = std::move(off)] {
        if (rt::DisplayObject* again = view.child(name)) off(*again);
    });
}

void PressButtons::light(rt::Container& view, const std::string& name, double ms, rt::BlendMode mode) {
    forAWhile(
        view, name, ms,
        [mode](rt::DisplayObject& b) {
            b.blend = mode;
            b.mouseEnabled = false;
        },
        [](rt::DisplayObject& b) {
            // These are fixed values, not ones saved from before the press, so the button ends in
            // Normal mode and enabled.
            b.blend = rt::BlendMode::Normal;
            b.mouseEnabled = true;
        });
}

void PressButtons::flash(rt::Container& view, const std::string& name, double ms) {
    forAWhile(view, name, ms, [](rt::DisplayObject& s) { s.alpha = 1; }, [](rt::DisplayObject& s) { s.alpha = 0; });
}

void PressButtons::glow(rt::Container& view, const std::string& name, double ms, double restAlpha) {
    forAWhile(
        view, name, ms,
        [](rt::DisplayObject& b) {
            b.alpha = 1;
            b.mouseEnabled = false;
        },
        [restAlpha](rt::DisplayObject& b) {
            b.alpha = restAlpha;
            b.mouseEnabled = true;
        });
}

void PressButtons::blink(rt::Container& view, const std::string& name, double ms) {
    forAWhile(view, name, ms, [](rt::DisplayObject& b) { b.visible = false; },
              [](rt::DisplayObject& b) { b.visible = true; });
}

}  // namespace game::common
