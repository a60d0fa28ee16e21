#pragma once
#include <array>

#include "core/View.h"

namespace game::level3 {

// Four digit wheels: set to the code, the box opens 400 ms after the tap,
// even when the view has gone by then (the sound still plays).
class g3_r4_down : public View {
public:
    explicit g3_r4_down(const rt::ClipInit& init);
    void setState(const std::string& s);

    static constexpr int kOpenDelayMs = 400;
    static constexpr std::array<const char*, 4> kWheels{"n1", "n2", "n3", "n4"};

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void turn(const std::string& wheel);
    bool onCode();
    void openLater();
    int digit(const std::string& wheel) const;
    void setDigit(const std::string& wheel, int d);
    static std::string key(const std::string& wheel) { return "g3_r4_down.nums." + wheel; }
};

}  // namespace game::level3
