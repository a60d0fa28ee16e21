#pragma once
#include "Level2View.h"

namespace game::level2 {

// The ring: the odd object installed, the three press keys open the flake clip.
class g2_r2quan : public Level2View {
public:
    explicit g2_r2quan(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void test();
};

}  // namespace game::level2
