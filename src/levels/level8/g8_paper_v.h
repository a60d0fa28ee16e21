#pragma once
#include "core/View.h"

namespace game::level8 {

// The paper in the item viewer: it shows the wheels' four-digit code.
class g8_paper_v : public View {
public:
    explicit g8_paper_v(const rt::ClipInit& init);
    static rt::Needs needs();

};

}  // namespace game::level8
