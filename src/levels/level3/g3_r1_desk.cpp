#include "g3_r1_desk.h"

#include "PressWindow.h"

namespace game::level3 {

g3_r1_desk::g3_r1_desk(const rt::ClipInit& init) : View(init), window_(kOrderLength, 0) {
    stop();
    setState("wait");
    hookTaps();
}

void g3_r1_desk::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        gotoAndStop(1);
    } else if (s == "open") {
        gotoAndStop("open");
        show("g3_doorkey", !found("g3_doorkey"));
    } else if (s == "right") {
        gotoAndStop("right");
    }
    for (const char* n : {"n0", "n1", "n2", "n3", "n4"}) PressWindow::rest(*this, clip(n));
}

void g3_r1_desk::onStar(const std::string& name) {
    if (found("g3_doorkey")) return;
    PressWindow::playOnce(clip(name));
    // Stars n0..n4 record 1..5: n1 n3 n2 n4 n0 n1 n4, the order the big pan lights.
    const std::vector<int> order{2, 4, 3, 5, 1, 2, 5};
    if (!PressWindow::press(window_, name[1] - '0' + 1, order)) return;
    sound("puz_pass1");
    setState("open");
}

void g3_r1_desk::onTap(const std::string& name, rt::Event&) {
    if (name.size() == 2 && name[0] == 'n' && name[1] >= '0' && name[1] <= '4') onStar(name);
    else if (name == "right") setState("right");
    else if (name == "g3_doorkey") pick("g3_doorkey", "g3_r1_desk_01");
}

}  // namespace game::level3
