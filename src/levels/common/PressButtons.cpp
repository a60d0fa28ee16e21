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
    if (button && button->totalFrames() > 1) button->gotoAndPlay(2);
}

double PressButtons::pressMs(const rt::MovieClip* button) {
    if (!button || button->totalFrames() < 2) return 0;
    return button->totalFrames() * button->app().tickMs();
}

// The view owns the step back and finds the button again by name, so a
// button gone by then is simply not there.
void PressButtons::light(rt::Container& view, const std::string& name, double ms, rt::BlendMode mode) {
    rt::DisplayObject* b = view.child(name);
    if (!b) return;
    b->blend = mode;
    b->mouseEnabled = false;
    view.app().timers().after(view, ms, [&view, name] {
        if (rt::DisplayObject* lit = view.child(name)) {
            lit->blend = rt::BlendMode::Normal;
            lit->mouseEnabled = true;
        }
    });
}

void PressButtons::flash(rt::Container& view, const std::string& name, double ms) {
    rt::DisplayObject* s = view.child(name);
    if (!s) return;
    s->alpha = 1;
    view.app().timers().after(view, ms, [&view, name] {
        if (rt::DisplayObject* spot = view.child(name)) spot->alpha = 0;
    });
}

}  // namespace game::common
