#pragma once
#include "core/View.h"

namespace game::level1 {

// Room 4 with the exit: the door key opens the door, the open door ends the level.
class r4 : public View {
public:
    explicit r4(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kOpenFrame = 2;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
