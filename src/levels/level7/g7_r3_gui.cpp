/*
 * Uses a Socket that opens as soon as the star is used, then keeps its clip looping. A script on
 * kWriteFrame puts the wheels' code into the text field during each pass.
 */
#include "g7_r3_gui.h"

#include "Level7Store.h"
#include "runtime/TextField.h"

namespace game::level7 {

common::SocketSetup g7_r3_gui::setup() {
    return {.item = "g7_starr", .missingText = "g7_r3_gui_01", .openFrom = "running", .playsOpen = true,
            .openState = "running", .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Opened};
}

// Each pass of the loop writes the code again, from the label "running" to the last frame.
g7_r3_gui::g7_r3_gui(const rt::ClipInit& init) : Socket(init, setup()), numbers(Level7Store::wheelsCode(_r)) {
    addFrameScript(kWriteFrame, [this] { writeCode(); });
    addFrameScript(totalFrames(), [this] { gotoAndPlay("running"); });
    // Both frame scripts are in place before begin() can start the loop.
    begin();
}

std::string g7_r3_gui::shown(const std::vector<int>& code) {
    std::string s;
    // An empty s marks the first number, so 3 gives "3" and a following 0 adds ",0".
    for (int d : code) s += (s.empty() ? "" : ",") + std::to_string(d);
    return s;
}

void g7_r3_gui::writeCode() {
    auto* display = childAs<rt::Container>("nums");
    if (auto* field = display ? display->childAs<rt::TextField>("nums") : nullptr) field->text = shown(numbers);
}

}  // namespace game::level7
