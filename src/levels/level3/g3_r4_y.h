#pragma once
#include "core/View.h"

namespace game::level3 {

// The gemstone socket: the gemstone installed gives the iron key.
class g3_r4_y : public View {
public:
    explicit g3_r4_y(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void declareStates();
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level3
