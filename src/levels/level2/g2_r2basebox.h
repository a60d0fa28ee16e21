#pragma once
#include "Level2View.h"

namespace game::level2 {

// The code box: four wheels set to the stone's digits open it on the rope cabinet.
class g2_r2basebox : public Level2View {
public:
    explicit g2_r2basebox(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void test();
    int* wheelField(const std::string& wheel);
    void showWheel(const std::string& wheel);
};

}  // namespace game::level2
