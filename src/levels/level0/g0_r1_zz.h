#pragma once
#include <string>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::level0 {

// The place behind the spider: three hidden spots open the niche of the door key.
class g0_r1_zz : public rt::MovieClip {
public:
    explicit g0_r1_zz(const rt::ClipInit& init);

    const std::string& state() const { return state_; }
    void setState(const std::string& s);

    static constexpr int kSpots = 3;

private:
    void enterWait();
    void enterOpen();
    void onClick(rt::Event& e);
    void onSpot(int k);
    bool allFound() const;
    void show(const std::string& child, bool on);
    rt::DisplayObject* spot(int k) const { return child("b" + std::to_string(k)); }

    // The bar lies above the scene on the root, so the room built with the
    // level frame comes before it: looked up again until it is there.
    ItemsBar* bar();

    MainGame* _r = nullptr;
    ItemsBar* _i = nullptr;
    std::string state_;
};

}  // namespace game::level0
