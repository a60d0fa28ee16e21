/*
 * Lets g8_s be used on the area, then a tap on the door slide it aside from g8_weight. "wait"
 * moves on to "ready" by itself when g8_s was used earlier, while "open" is asked for only by the
 * door tap.
 */
#include "g8_r4_gui.h"

#include "runtime/App.h"
#include "runtime/Tweens.h"

namespace game::level8 {

namespace {
constexpr double kSlide = 200;        // pixels to the left
constexpr double kSlideSeconds = 1;
}  // namespace

g8_r4_gui::g8_r4_gui(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    onState("wait", [this] {
        if (used("g8_s")) setState("ready");
    });
    onState("ready", [this] { gotoAndStop("ready"); });
    onState("open", [this] {
        // Set before the slide, because its target is taken from the door's current x: a second
        // run would push the door further left. A door at x 500 goes to 300.
        doorOpen_ = true;
        sound("puz_pass3");
        if (rt::DisplayObject* door = child("door")) {
            // The tween belongs to the view, so it stops when the close-up is left.
            app().tweens().run(*this, rt::tween::to(door->self(), kSlideSeconds, rt::Ease::Linear,
                                                    {{rt::Prop::X, door->x - kSlide}}));
            app().trace("g8_r4_gui: door x " + std::to_string(door->x));
        }
        // The weight is shown as the slide begins, not when it ends.
        show("g8_weight", !found("g8_weight"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r4_gui::needs() { return rt::Needs().child("area").child("door").child("g8_weight").label("ready"); }

void g8_r4_gui::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && inState({"wait"})) {
        if (useSelected("g8_s", {}, "g8_r4_gui_01")) setState("ready");
    } else if (name == "door" && used("g8_s") && !doorOpen_) {
        setState("open");
    } else if (name == "g8_weight") {
        pick("g8_weight", "g8_r4_gui_02");
    }
}

}  // namespace game::level8
