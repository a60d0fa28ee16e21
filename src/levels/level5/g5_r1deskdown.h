#pragma once
#include "core/View.h"

namespace game::level5 {

// The lower desk: its drawer's handle comes out once the pry bar has been
// used above it; the opened drawer holds the door key.
class g5_r1deskdown : public View {
public:
    explicit g5_r1deskdown(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("area2").child("g5_doorkey").child("t_r1ddtop").atLeast(3); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
