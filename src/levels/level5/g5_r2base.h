#pragma once
#include "core/View.h"

namespace game::level5 {

// The locked base: the small key opens it on the wolf head; once the key is
// in, a tap on the lock opens it again on every visit.
class g5_r2base : public View {
public:
    explicit g5_r2base(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("area1").child("g5_wolf").atLeast(2); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
