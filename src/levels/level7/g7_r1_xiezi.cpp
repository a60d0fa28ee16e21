/*
 * Joins a Socket, which takes the block, to a test of the order in which nine buttons are pressed.
 * Taps the socket leaves over reach onOtherTap(), which works the panel and passes button numbers
 * to press(). A match there calls open() after a delay, or only stores the solution if the view
 * has gone.
 */
#include "g7_r1_xiezi.h"

#include "Level7Store.h"
#include "levels/common/PressButtons.h"

namespace game::level7 {

common::SocketSetup g7_r1_xiezi::setup() {
    return {.item = "g7_btn", .missingText = "g7_r1_xiezi_01", .area = "area_btn", .placed = "block", .opener = "-",
            .openFrom = "drop", .opened = kFrames, .openState = "dropped", .openingState = "dropping",
            .keptAs = Level7Store::kXieziSolved, .revisit = common::SocketSetup::Revisit::Closed,
            .openSound = "openlock"};
}

g7_r1_xiezi::g7_r1_xiezi(const rt::ClipInit& init) : Socket(init, setup()), testData(Level7Store::nineOrder(_r)) {
    auto* panel = childAs<rt::Container>("panel");
    inner = panel ? panel->childAs<rt::Container>("inner") : nullptr;
    // The second picture of button 5 is its frame: the tap goes to the button.
    if (rt::DisplayObject* frame = inner ? inner->child("b51") : nullptr) frame->mouseEnabled = false;
    // showButtonFive() does nothing while inner is null, so inner is looked up before begin()
    // starts the socket.
    begin();
}

rt::Needs g7_r1_xiezi::needs() {
    rt::Needs n = needsOf(setup());
    n.child("area").child("t_r1_xiezi_top").child("panel/inner/b51").child("panel/inner/close");
    for (int k = 1; k <= 9; ++k) n.child("panel/inner/b" + std::to_string(k));
    return n.atLeast(kFrames);
}

void g7_r1_xiezi::onWait() {
    show("panel", false);
    showButtonFive(itemIn());
}

// Button 5 is drawn by two children, b5 and b51, which must appear and vanish together. Both stay
// hidden until the block is in.
void g7_r1_xiezi::showButtonFive(bool placed) {
    for (const char* b : {"b5", "b51"})
        if (rt::DisplayObject* d = inner ? inner->child(b) : nullptr) d->visible = placed;
}

// Each match starts its own delay; the first to run opens the tablet and
// the others find it open.
void g7_r1_xiezi::press(const std::string& button, int n) {
    // inner is used without a test, as onOtherTap() has already checked it. The glow comes before
    // the order test, so a wrong press lights up too.
    common::PressButtons::glow(*inner, button, kLitMs, kRestAlpha);
    if (!testData.press(n)) return;
    laterBeyond(
        kDropDelayMs, [this] { open(); },
        [](MainGame& root) { Level7Store::solve(&root, Level7Store::kXieziSolved, "openlock"); });
}

void g7_r1_xiezi::onOtherTap(const std::string& name, rt::Event&) {
    // Buttons count only with the block in and the state "wait" or "ready", so a press during the
    // opening starts nothing.
    if (name == "area") show("panel", true);
    else if (name == "close") show("panel", false);
    else if (int n = numbered(name, "b", 1, 9); n && inner && itemIn() && inState({"wait", "ready"})) press(name, n);
}

}  // namespace game::level7
