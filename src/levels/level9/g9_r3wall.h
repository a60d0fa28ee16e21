#pragma once
#include "Level9View.h"

namespace game::level9 {

// The cracked wall: the hammer strikes it, it breaks, and the black button lies behind.
class g9_r3wall : public Level9View {
public:
    explicit g9_r3wall(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kBroken = 15;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
