/*
 * Sets the picture's visibility once, as the clip is built, and passes a tap on that picture to
 * pick().
 */
#include "ItemHolder.h"

namespace game::common {

ItemHolder::ItemHolder(const rt::ClipInit& init, std::string item, Message text)
    : View(init), item_(std::move(item)), text_(std::move(text)) {
    stop();
    show(item_, !found(item_));
    hookTaps();
}

void ItemHolder::onTap(const std::string& name, rt::Event&) {
    if (name == item_) pick(item_, text_);
}

}  // namespace game::common
