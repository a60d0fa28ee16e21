#pragma once
#include "core/View.h"

namespace game::level1 {

// The wall box: the special wrench inserted and turned lifts a gate off the cross.
class r3_wallbox : public View {
public:
    explicit r3_wallbox(const rt::ClipInit& init);
    void setState(const std::string& s);

    static constexpr int kCrossDelayMs = 200;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
