#pragma once
#include "core/View.h"

namespace game::level1 {

// The jar: turned over and back, it holds the stone button on its first side.
class r1_tan : public View {
public:
    explicit r1_tan(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
