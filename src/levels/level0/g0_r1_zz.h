#pragma once
#include <string>

#include "core/View.h"

namespace game::level0 {

// The place behind the spider: three hidden spots open the niche of the door key.
class g0_r1_zz : public View {
public:
    explicit g0_r1_zz(const rt::ClipInit& init);
    static rt::Needs needs();


    static constexpr int kSpots = 3;

private:
    void declareStates();
    void enterWait();
    void enterOpen();
    void onTap(const std::string& name, rt::Event& e) override;
    void onSpot(int k);
    bool allFound() const;
    rt::DisplayObject* spot(int k) const { return child("b" + std::to_string(k)); }
};

}  // namespace game::level0
