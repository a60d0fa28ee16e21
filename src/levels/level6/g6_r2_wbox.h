#pragma once
#include "core/View.h"

namespace game::level6 {

// The wall box with a triangular socket: the handle in it ("ready"), a turn
// of the handle opens the box on the door key; a visit after comes back ready.
class g6_r2_wbox : public View {
public:
    explicit g6_r2_wbox(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level6
