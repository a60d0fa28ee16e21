#pragma once
#include <string>

#include "core/View.h"

namespace game::level0 {

// The room: the exit door, the spider in front of the hidden place and the
// hint bubble of the step the player is at. Rebuilt from the item flags and
// the run's door flag at every visit.
class g0_r1 : public View {
public:
    explicit g0_r1(const rt::ClipInit& init);
    static rt::Needs needs();


    // Per-run flag: the door's opening has been shown in this run.
    static constexpr const char* kDoorShown = "g0.rooms.r1.open";

private:
    void declareStates();
    void setTips();
    void enterWait();
    void enterSpiderLeaving();
    void enterNoSpider();
    void onTap(const std::string& name, rt::Event& e) override;
    void onSpider();
    void onDoorway();
};

}  // namespace game::level0
