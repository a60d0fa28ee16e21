#pragma once
#include "core/View.h"

namespace game::level4 {

// The chained door: the handle and the chain go in, in either order; a turn
// of the mounted handle draws the door up on the luminous object. The door
// comes back closed on every visit.
class g4_r4_door : public View {
public:
    explicit g4_r4_door(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void placeHandle();
    void placeChain();
    void turnHandle();
    void raiseDoor();
    void showParts();
    void showPrizeIf(bool ready);
};

}  // namespace game::level4
