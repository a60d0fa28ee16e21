#pragma once
#include <string>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::level0 {

// The lock above the door: a cover lies over the keyhole; the door key used
// in the keyhole takes the player back to the room, where the door opens.
class g0_r1_doortop : public rt::MovieClip {
public:
    explicit g0_r1_doortop(const rt::ClipInit& init);

    const std::string& state() const { return state_; }

private:
    void onClick(rt::Event& e);
    void onKeyhole();

    // The bar lies above the scene on the root, so the room built with the
    // level frame comes before it: looked up again until it is there.
    ItemsBar* bar();

    MainGame* _r = nullptr;
    ItemsBar* _i = nullptr;
    std::string state_ = "wait";
};

}  // namespace game::level0
