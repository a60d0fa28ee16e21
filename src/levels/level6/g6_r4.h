#pragma once
#include "core/View.h"

namespace game::level6 {

// Room 4 and the level's exit door: the door key opens it, and the open
// door leads into the next level. A visit after finds it open.
class g6_r4 : public View {
public:
    explicit g6_r4(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level6
