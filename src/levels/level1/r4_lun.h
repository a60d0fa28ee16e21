#pragma once
#include "core/View.h"

namespace game::level1 {

// The wheel socket: the long cross wrench placed and turned gives the stone
// disk. The placed wrench bears the name `g1_lun`; only this view reads it.
class r4_lun : public View {
public:
    explicit r4_lun(const rt::ClipInit& init);
    void setState(const std::string& s);

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
