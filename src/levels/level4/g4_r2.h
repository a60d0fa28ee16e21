#pragma once
#include "core/View.h"

namespace game::level4 {

// Room 2: the exit door, open for the rest of the level once the door key is
// used, and the pieces placed in its close-ups. Its door's top and bottom are
// triggers of its own; the scene follows them all the same.
class g4_r2 : public View {
public:
    explicit g4_r2(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level4
