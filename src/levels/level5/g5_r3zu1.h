#pragma once
#include "core/View.h"

namespace game::level5 {

// The pillar: fire burns on it until the wolf head on its side has been
// pulled; then its top opens on the rotary handle.
class g5_r3zu1 : public View {
public:
    explicit g5_r3zu1(const rt::ClipInit& init);

    static rt::Needs needs() {
        return rt::Needs().child("fire").child("z1top").child("t_r3zu1ce").child("g5_turnhandle").atLeast(2);
    }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
