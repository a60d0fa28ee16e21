#pragma once
#include "core/View.h"

namespace game::level8 {

// The rough object in the item viewer: tapped while the smooth file is selected, both are used up and the polished object takes their place.
class g8_fw_v : public View {
public:
    explicit g8_fw_v(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level8
