#pragma once
#include <string>

#include "core/View.h"

namespace game::common {

// A clip closed on every visit that opens at a tap on its hot spot and shows
// an item's picture on its reveal frame until the item is found.
class OpenAtTap : public View {
public:
    OpenAtTap(const rt::ClipInit& init, int revealFrame, std::string prize, Message prizeText,
              std::string area = "area1");

protected:
    void onTap(const std::string& name, rt::Event& e) override;

private:
    int revealFrame_;
    std::string prize_;
    Message prizeText_;
    std::string area_;
};

}  // namespace game::common
