#pragma once
#include "core/View.h"

namespace game::level6 {

// The paper enlarged in the item viewer: a tap folds it into the funnel,
// which goes straight into the bar, and the viewer shows the funnel.
class g6_tong1_v : public View {
public:
    explicit g6_tong1_v(const rt::ClipInit& init);

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level6
