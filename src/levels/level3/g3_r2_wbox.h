#pragma once
#include "core/View.h"

namespace game::level3 {

// The wall box: the handle installed and turned opens it on the fish.
class g3_r2_wbox : public View {
public:
    explicit g3_r2_wbox(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void declareStates();
    void onTap(const std::string& name, rt::Event& e) override;
    static constexpr int kOpenStop = 24;
};

}  // namespace game::level3
