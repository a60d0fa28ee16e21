/*
 * Swaps a lying picture for the flying one and picks that up, all in one tap.
 */
#include "LyingItem.h"

namespace game::level10 {

LyingItem::LyingItem(const rt::ClipInit& init, std::string lying, std::string item, Message text)
    : View(init), lying_(std::move(lying)), item_(std::move(item)), text_(std::move(text)) {
    // The members are read from here on, as the parameters have been moved from.
    gotoAndStop(1);
    show(item_, false);
    show(lying_, !found(item_));
    hookTaps();
}

void LyingItem::onTap(const std::string& name, rt::Event&) {
    if (name != lying_) return;
    show(lying_, false);
    show(item_, true);
    pick(item_, text_);
}

}  // namespace game::level10
