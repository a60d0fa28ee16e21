/*
 * Slides a list of presses owned by the caller, and plays and rests buttons.
 */
#include "PressWindow.h"

namespace game::level3 {

bool PressWindow::press(std::vector<int>& window, int value, const std::vector<int>& order) {
    // A new, empty window starts as zeros: for the order 1 2, the press 1 gives 0 1 and the press
    // 2 then gives 1 2.
    if (window.size() != order.size()) window.assign(order.size(), 0);
    window.erase(window.begin());
    window.push_back(value);
    return window == order;
}

void PressWindow::rest(const rt::Owner& owner, rt::MovieClip* button) {
    if (!button) return;
    button->mouseChildren = false;
    button->gotoAndStop(1);
    button->addFrameScript(1, owner, [button] { button->stop(); });
}

void PressWindow::playOnce(rt::MovieClip* button) {
    if (button && button->totalFrames() > 1) button->gotoAndPlay(2);
}

}  // namespace game::level3
