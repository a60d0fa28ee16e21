#pragma once
#include <string>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::level0 {

// The room: the exit door, the spider in front of the hidden place and the
// hint bubble of the step the player is at. Rebuilt from the item flags and
// the run's door flag at every visit.
class g0_r1 : public rt::MovieClip {
public:
    explicit g0_r1(const rt::ClipInit& init);

    const std::string& state() const { return state_; }
    void setState(const std::string& s);

    // Per-run flag: the door's opening has been shown in this run.
    static constexpr const char* kDoorShown = "g0.rooms.r1.open";

private:
    void setTips();
    void enterWait();
    void enterSpiderLeaving();
    void enterNoSpider();
    void onClick(rt::Event& e);
    void onSpider();
    void onDoorway();
    void show(const std::string& child, bool on);
    rt::MovieClip* clip(const std::string& child) const { return childAs<rt::MovieClip>(child); }

    // The bar lies above the scene on the root, so the room built with the
    // level frame comes before it: looked up again until it is there.
    ItemsBar* bar();

    MainGame* _r = nullptr;
    ItemsBar* _i = nullptr;
    std::string state_;
};

}  // namespace game::level0
