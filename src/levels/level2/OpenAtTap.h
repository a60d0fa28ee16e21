#pragma once
#include "Level2View.h"

namespace game::level2 {

// A clip closed on every visit that opens at a tap on its area1 and shows
// an item's picture on its last frame until the item is found.
class OpenAtTap : public Level2View {
public:
    OpenAtTap(const rt::ClipInit& init, int revealFrame, const char* prize, int prizeText);

private:
    void onTap(const std::string& name, rt::Event& e) override;

    int revealFrame_;
    const char* prize_;
    int prizeText_;
};

}  // namespace game::level2
