#pragma once
#include "core/View.h"

namespace game::level8 {

// The runner's slot: the polished object placed in it stops the runner on its next lap, and the view opens on a key.
class g8_r2_y1 : public View {
public:
    explicit g8_r2_y1(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void seat();

    bool opened_ = false;
};

}  // namespace game::level8
