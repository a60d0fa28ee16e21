#pragma once
#include "core/View.h"

namespace game::level3 {

// The pan: the wrench opens it on the bird.
class g3_r1_zpan : public View {
public:
    explicit g3_r1_zpan(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void declareStates();
    void onTap(const std::string& name, rt::Event& e) override;
    static constexpr int kOpenStop = 28;
};

}  // namespace game::level3
