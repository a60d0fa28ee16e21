#pragma once
#include "Level9View.h"

namespace game::level9 {

// Room 4 with the exit: the crystal and the star once placed; the door key
// opens the door, and the open door leads on.
class g9_r4 : public Level9View {
public:
    explicit g9_r4(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void showDoor();
};

}  // namespace game::level9
