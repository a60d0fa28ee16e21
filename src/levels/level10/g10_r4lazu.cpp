/*
 * Shuts the open drawer at area2 and leaves the opening to OpenAtTap.
 */
#include "g10_r4lazu.h"

namespace game::level10 {

void g10_r4lazu::onTap(const std::string& name, rt::Event& e) {
    if (name == "area2" && currentFrame() == kOpen) gotoAndStop(1);
    else if (name == "area1") OpenAtTap::onTap(name, e);
}

}  // namespace game::level10
