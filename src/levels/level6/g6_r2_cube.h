#pragma once
#include <string>
#include <vector>

#include "PrizeLock.h"
#include "levels/common/PressWindow.h"

namespace game::level6 {

// The cube of nine symbol buttons, live once the block is in: the five
// symbols of the painting beside it, in its order, open it on the jar.
class g6_r2_cube : public PrizeLock {
public:
    explicit g6_r2_cube(const rt::ClipInit& init);
    static rt::Needs needs();

    static const std::vector<std::string> resultData;

private:
    void enterWait();
    void onOtherTap(const std::string& name, rt::Event& e) override;

    common::PressWindow<std::string> testData{resultData};
};

}  // namespace game::level6
