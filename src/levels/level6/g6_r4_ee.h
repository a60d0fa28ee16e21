#pragma once
#include <string>
#include <vector>

#include "IndentedDoor.h"

namespace game::level6 {

// The swan door under a row of seven arrow tiles, which show the desk's
// presses; the pyramid waits behind the door. It shuts again on every visit.
class g6_r4_ee : public IndentedDoor {
public:
    explicit g6_r4_ee(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onWait() override;

    std::vector<std::string> resultData;
};

}  // namespace game::level6
