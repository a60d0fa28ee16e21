#pragma once
#include "core/View.h"

namespace game::level8 {

// The sliding-door cabinet: with its piece placed, a tap slides the door aside, once a visit, onto the weight.
class g8_r4_gui : public View {
public:
    explicit g8_r4_gui(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;

    bool doorOpen_ = false;
};

}  // namespace game::level8
