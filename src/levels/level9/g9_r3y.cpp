/*
 * Runs the eye lock's close-up: the leaf brings up the dials, the special button fills its place,
 * and taps turn the dials. The faces are kept in the run fields, where g9_mc_eyeblockon compares
 * them with its answer when pressed.
 */
#include "g9_r3y.h"

namespace game::level9 {

rt::Needs g9_r3y::needs() {
    return rt::Needs().child("sd1").child("sd").child("s1").child("s2").child("s3").child("area1").child("eyeblock").child("mv");
}

g9_r3y::g9_r3y(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] {
        stop();
        bool leaf = used("g9_sd");
        show("sd", leaf);
        showDials(leaf);
        show("eyeblock", used("g9_eyeblock"));
        // The faces are set even while the dials are hidden, so the leaf has only to show them.
        for (int d = 1; d <= 3; ++d) showFace(d);
    });
    hookTaps();
}

void g9_r3y::showDials(bool on) {
    for (const char* s : {"s1", "s2", "s3"}) show(s, on);
}

// Returns the field itself, so onTap turns the dial in place. The dial must be 1 to 3, as dial - 1
// indexes the array.
int& g9_r3y::face(int dial) {
    Level9Fields& f = fields();
    int* kept[] = {&f.g9_s1_i, &f.g9_s2_i, &f.g9_s3_i};
    return *kept[dial - 1];
}

void g9_r3y::showFace(int dial) {
    if (rt::MovieClip* s = clip("s" + std::to_string(dial))) {
        // Makes a tap count for the dial, whose name onTap reads, and not for something inside it.
        s->mouseChildren = false;
        s->gotoAndStop(face(dial));
    }
}

void g9_r3y::onTap(const std::string& name, rt::Event&) {
    if (name == "sd1") {
        if (!useSelected("g9_sd", 906, {})) return;
        show("sd", true);
        showDials(true);
    } else if (name == "area1") {
        if (useSelected("g9_eyeblock", 905, {})) show("eyeblock", true);
    } else if (int d = numbered(name, "s", 1, 3)) {
        int& f = face(d);
        // Faces are frame numbers and run from 1 to 10, never 0: 3 becomes 4, and 10 becomes 10 %
        // 10 + 1 = 1.
        f = f % kFaces + 1;
        showFace(d);
    }
}

}  // namespace game::level9
