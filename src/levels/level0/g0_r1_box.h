#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "core/View.h"

namespace game::level0 {

// The box with four digit wheels: set to the run's code, it opens on the coin.
class g0_r1_box : public View {
public:
    explicit g0_r1_box(const rt::ClipInit& init);


    static constexpr int kWheels = 4;

private:
    void declareStates();
    void enterWait();
    void enterOpen();
    void onTap(const std::string& name, rt::Event& e) override;
    void turnWheel(int k);
    bool solved() const;
    void lockWheels();
    void showDigit(int k);
    rt::MovieClip* wheel(int k) const { return childAs<rt::MovieClip>("n" + std::to_string(k)); }
    static std::string wheelKey(int k) { return "g0.rooms.r1_box.n" + std::to_string(k); }
    int storedDigit(int k) const;

    nlohmann::json resultData = nlohmann::json::array();  // the code, four numbers
    std::array<int, kWheels> testData{};                  // the digits the wheels show
};

}  // namespace game::level0
