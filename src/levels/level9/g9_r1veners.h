#pragma once
#include "Level9View.h"

namespace game::level9 {

// The head: a tap turns it to show the green crystal, another turns it back.
class g9_r1veners : public Level9View {
public:
    explicit g9_r1veners(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
