/*
 * Its single state sets the picture's visibility; the entry is declared before setState so that it
 * is there to run.
 */
#include "PickUp.h"

namespace game::common {

PickUp::PickUp(const rt::ClipInit& init, std::string item, Message text)
    : View(init), item_(std::move(item)), text_(std::move(text)) {
    gotoAndStop(1);
    onState("wait", [this] { show(item_, !found(item_)); });
    setState("wait");
    hookTaps();
}

void PickUp::onTap(const std::string& name, rt::Event&) {
    if (name == item_) pick(item_, text_);
}

}  // namespace game::common
