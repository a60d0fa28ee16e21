#pragma once
#include "core/View.h"

namespace game::level10 {

// Room 4: the handle, the stones and the horn once each is set in, and the
// exit door, open once the door key is used: a tap on it stores the level's
// result and plays the ending.
class g10_r4 : public View {
public:
    explicit g10_r4(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kLevel = 10;
    static constexpr int kEnding = 27;  // the root's first frame of the ending

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void leave();
};

}  // namespace game::level10
