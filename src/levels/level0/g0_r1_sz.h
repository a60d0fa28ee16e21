#pragma once
#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::level0 {

// Where the paper with the box code lies.
class g0_r1_sz : public rt::MovieClip {
public:
    explicit g0_r1_sz(const rt::ClipInit& init);

private:
    void onClick(rt::Event& e);
    void show(const std::string& child, bool on);

    // The bar lies above the scene on the root, so the room built with the
    // level frame comes before it: looked up again until it is there.
    ItemsBar* bar();

    MainGame* _r = nullptr;
    ItemsBar* _i = nullptr;
};

}  // namespace game::level0
