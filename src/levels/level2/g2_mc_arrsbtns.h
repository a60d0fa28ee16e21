#pragma once
#include "Level2View.h"

namespace game::level2 {

// An arrow button of the arrow box (classes ..btns, ..btns2, ..btns3 are buttons 1 to 3): each press adds its digit.
class g2_mc_arrsbtns : public Level2View {
public:
    explicit g2_mc_arrsbtns(const rt::ClipInit& init);

private:
    void onTap(const std::string& name, rt::Event& e) override;
    char digit() const;
};

}  // namespace game::level2
