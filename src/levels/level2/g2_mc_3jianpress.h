#pragma once
#include "Level2View.h"

namespace game::level2 {

// A press key of the ring (classes ..press, ..press2, ..press3 are keys 1 to 3): it goes down and counts only once the odd object is installed.
class g2_mc_3jianpress : public Level2View {
public:
    explicit g2_mc_3jianpress(const rt::ClipInit& init);

private:
    void onTap(const std::string& name, rt::Event& e) override;
    int* field();
};

}  // namespace game::level2
