#pragma once
#include "Level2View.h"

namespace game::level2 {

// The sliding stone: a tap slides it open on the run's four code digits.
class g2_r4stone : public Level2View {
public:
    explicit g2_r4stone(const rt::ClipInit& init);

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void showDigit(const char* clipName, int digit);
};

}  // namespace game::level2
