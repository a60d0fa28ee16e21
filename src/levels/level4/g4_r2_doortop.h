#pragma once
#include <array>
#include <string>
#include <utility>

#include "core/View.h"

namespace game::level4 {

// Above the exit door: three hidden spots, each lighting up for 200 ms and
// showing its digit once per tap while the view plays its showing of it.
class g4_r2_doortop : public View {
public:
    explicit g4_r2_doortop(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kFlashMs = 200;
    // Each spot's digit, left to right above the door.
    static constexpr std::array<std::pair<const char*, int>, 3> resultData{{{"b1", 5}, {"b2", 2}, {"b3", 3}}};
    static int digitOf(const std::string& spot);  // 0 for no spot

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level4
