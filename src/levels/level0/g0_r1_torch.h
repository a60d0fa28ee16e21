#pragma once
#include <string>

#include "core/View.h"

namespace game::level0 {

// The wall torch held by a bolt: the coin screws the bolt out and frees it.
class g0_r1_torch : public View {
public:
    explicit g0_r1_torch(const rt::ClipInit& init);
    static rt::Needs needs();


    static constexpr int kTurnedFrame = 18;  // the bolt's turning ends here

private:
    void declareStates();
    void setTips();
    void enterWait();
    void enterTurning();
    void enterReady();
    void onTap(const std::string& name, rt::Event& e) override;
    void onBolt();
    void onTorch();
};

}  // namespace game::level0
