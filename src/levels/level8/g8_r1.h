#pragma once
#include "core/View.h"

namespace game::level8 {

// Room 1: the exit door, opened with the door key, and the weight placed in its lock.
class g8_r1 : public View {
public:
    explicit g8_r1(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level8
