#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/View.h"

namespace game::level1 {

// The wall box: five buttons pressed in the right order open it on the nut.
class r1_wallbox : public View {
public:
    explicit r1_wallbox(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kHideMs = 60;
    static constexpr int kCheckMs = 120;
    static constexpr int kButtons = 5;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void press(const std::string& name);
    void check();
    void resetButtons();

    std::vector<std::string> resultData{"b1", "b4", "b2", "b5", "b3"};
    std::vector<std::string> testData;  // this attempt's presses
    bool open_ = false;
};

}  // namespace game::level1
