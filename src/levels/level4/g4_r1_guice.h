#pragma once
#include "core/View.h"

namespace game::level4 {

// The cabinet inside the desk: locked on every visit; the key opens it, and
// once the key is in, a tap on the lock opens it again on the fang.
class g4_r1_guice : public View {
public:
    explicit g4_r1_guice(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level4
