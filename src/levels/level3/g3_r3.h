#pragma once
#include "core/View.h"

namespace game::level3 {

// Room 3: the exit door, the missile in front of the block panel and the installed parts.
class g3_r3 : public View {
public:
    explicit g3_r3(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    bool missileBlocked();
};

}  // namespace game::level3
