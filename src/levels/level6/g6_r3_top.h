#pragma once
#include "PrizeLock.h"

namespace game::level6 {

// The lock under a carved head: the key turned in it opens the flap on the
// flower button. The head, tapped, lowers a tablet from its mouth.
class g6_r3_top : public PrizeLock {
public:
    explicit g6_r3_top(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onOtherTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level6
