#pragma once
#include "core/View.h"

namespace game::level7 {

// A block stuck in the wall: one tap with the chisel both spends the chisel
// and takes the block.
class g7_r2_wallbrick : public View {
public:
    explicit g7_r2_wallbrick(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("g7_btn"); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level7
