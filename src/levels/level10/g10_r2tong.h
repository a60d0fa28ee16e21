#pragma once
#include "core/View.h"

namespace game::level10 {

// The basin with the scorpion: the bowl claps over it, and the two stones it
// guarded can be taken.
class g10_r2tong : public View {
public:
    explicit g10_r2tong(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("area1").child("bowlmv").child("g10_steye").atLeast(2); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level10
