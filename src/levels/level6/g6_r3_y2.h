#pragma once
#include "core/View.h"

namespace game::level6 {

// The dial whose needle four buttons turn by their own steps, the bottom one
// once the button is in: a turn that ends on the star opens the drawer below.
// Angles are whole degrees in (-180, 180], positive clockwise.
class g6_r3_y2 : public View {
public:
    explicit g6_r3_y2(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kTarget = -135;
    static constexpr int kStepPerTick = 5;
    static constexpr double kOpenDelayMs = 400;
    static int stepOf(const std::string& button);  // 0 for a name that is no button
    static int normalized(int degrees);

private:
    void enterWait();
    void enterOpen();
    void onTap(const std::string& name, rt::Event& e) override;
    void startTurn(int step);
    void turnTick();
    void endTurn();
    void setButtonsLive(bool live);

    int angle_ = 0;
    int target_ = 0;
    int direction_ = 1;
    int remaining_ = 0;
};

}  // namespace game::level6
