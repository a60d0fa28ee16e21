#pragma once
#include "Level9View.h"

namespace game::level9 {

// The open exit door: a tap on its way through congratulates and leads into the next level.
class g9_mc_doorop : public Level9View {
public:
    explicit g9_mc_doorop(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
