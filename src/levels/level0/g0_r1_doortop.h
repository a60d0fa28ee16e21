#pragma once
#include <string>

#include "core/View.h"

namespace game::level0 {

// The lock above the door: a cover lies over the keyhole; the door key used
// in the keyhole takes the player back to the room, where the door opens.
class g0_r1_doortop : public View {
public:
    explicit g0_r1_doortop(const rt::ClipInit& init);


private:
    void onTap(const std::string& name, rt::Event& e) override;
    void onKeyhole();
};

}  // namespace game::level0
