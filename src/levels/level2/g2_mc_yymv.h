#pragma once
#include "Level2View.h"

namespace game::level2 {

// The stove: the lozenge set and turned opens it; the iron stick put in comes out red-hot.
class g2_mc_yymv : public Level2View {
public:
    explicit g2_mc_yymv(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void onOpened();
};

}  // namespace game::level2
