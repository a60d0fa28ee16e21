#pragma once
#include "core/View.h"

namespace game::level7 {

// The alcove behind the round stone: it rolls aside once the pull handle is
// down, for the rest of the run, on the star inside.
class g7_r2_j : public View {
public:
    explicit g7_r2_j(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void enterWait();
    void showPrize();
};

}  // namespace game::level7
