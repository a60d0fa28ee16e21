#pragma once
#include "core/View.h"

namespace game::level8 {

// Room 3: the white things keep the two far close-ups shut until both gauges stand right.
class g8_r3 : public View {
public:
    explicit g8_r3(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    bool ready_ = false;
};

}  // namespace game::level8
