#pragma once
#include "core/View.h"

namespace game::level5 {

// Room 4: the code drawer and the star dome as placed, and the exit door.
class g5_r4 : public View {
public:
    explicit g5_r4(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("thandle").child("stargem").child("doorlock").child("doorop"); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
