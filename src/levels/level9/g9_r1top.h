#pragma once
#include "Level9View.h"

namespace game::level9 {

// The wheel lock: the piece fills its hole and brings up four digit wheels;
// the wheels set to the level's code open it on the dancer.
class g9_r1top : public Level9View {
public:
    explicit g9_r1top(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void showLock();
    void showWheels(bool on);
    void showDigit(int wheel);
    int& digit(int wheel);  // the field a wheel's digit is kept in, 1..4
    bool codeSet();

    static constexpr int kWheels = 4;
};

}  // namespace game::level9
