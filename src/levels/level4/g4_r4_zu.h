#pragma once
#include "core/View.h"

namespace game::level4 {

// The lamp pillar: the luminous object set into it lights it, and the light
// shows the run's code. Once the object is in, it lights by itself.
class g4_r4_zu : public View {
public:
    explicit g4_r4_zu(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kLitFrame = 6;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void enterLight();
};

}  // namespace game::level4
