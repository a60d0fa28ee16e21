#pragma once
#include <string>

#include "core/View.h"

namespace game::common {

// A clip holding one item's picture, named as the item: the picture is
// hidden once the item is found, and a tap on it picks it up.
class ItemHolder : public View {
public:
    ItemHolder(const rt::ClipInit& init, std::string item, Message text);

protected:
    void onTap(const std::string& name, rt::Event& e) override;

private:
    std::string item_;
    Message text_;
};

}  // namespace game::common
