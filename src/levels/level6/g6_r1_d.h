#pragma once
#include <vector>

#include "PrizeLock.h"
#include "levels/common/PressWindow.h"

namespace game::level6 {

// The box whose handle, once in place, is pushed towards four marks: the
// marks in the fixed order open it on the rose.
class g6_r1_d : public PrizeLock {
public:
    explicit g6_r1_d(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kPushMs = 200, kOpenDelayMs = 400;

private:
    void enterWait();
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void push(const std::string& spot);

    std::vector<int> resultData;
    common::PressWindow<int> testData{{}};
};

}  // namespace game::level6
