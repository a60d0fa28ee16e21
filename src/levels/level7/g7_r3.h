#pragma once
#include "core/View.h"

namespace game::level7 {

// Room 3 with the exit: the door key opens the door in a long animation,
// whose last frame holds the open doorway that leads to the next level.
class g7_r3 : public View {
public:
    explicit g7_r3(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kOpenFrame = 75;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level7
