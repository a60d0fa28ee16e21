#pragma once
#include <string>

#include "core/View.h"

namespace game::common {

// A close-up whose whole work is an item lying ready: it rests on its first
// frame, shows the item's picture until the item is found and picks it up
// at a tap on the picture.
class PickUp : public View {
public:
    PickUp(const rt::ClipInit& init, std::string item, Message text);

    static rt::Needs needsOf(const std::string& item) { return rt::Needs().child(item); }

private:
    void onTap(const std::string& name, rt::Event& e) override;

    std::string item_;
    Message text_;
};

}  // namespace game::common
