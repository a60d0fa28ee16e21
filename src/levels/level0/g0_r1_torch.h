#pragma once
#include <string>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::level0 {

// The wall torch held by a bolt: the coin screws the bolt out and frees it.
class g0_r1_torch : public rt::MovieClip {
public:
    explicit g0_r1_torch(const rt::ClipInit& init);

    const std::string& state() const { return state_; }
    void setState(const std::string& s);

    static constexpr int kTurnedFrame = 18;  // the bolt's turning ends here

private:
    void setTips();
    void enterWait();
    void enterTurning();
    void enterReady();
    void onClick(rt::Event& e);
    void onBolt();
    void onTorch();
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
