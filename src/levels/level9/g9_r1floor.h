#pragma once
#include "Level9View.h"

namespace game::level9 {

// The floor: the star piece in its slot, a tap lifts the boards and another
// opens the pit on the hammer; the hammer's print shows once it is taken.
class g9_r1floor : public Level9View {
public:
    explicit g9_r1floor(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
