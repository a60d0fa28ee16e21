#pragma once
#include "Level9View.h"

namespace game::level9 {

// The lantern: the green crystal set in lights it, and its glass shows the level's code.
class g9_r4lt1 : public Level9View {
public:
    explicit g9_r4lt1(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kLit = 10;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void showCode();
};

}  // namespace game::level9
