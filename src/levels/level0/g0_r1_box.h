#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "core/View.h"
#include "levels/common/CodeWheels.h"

namespace game::level0 {

// The box with four digit wheels: set to the run's code, it opens on the coin.
class g0_r1_box : public View {
public:
    explicit g0_r1_box(const rt::ClipInit& init);
    static rt::Needs needs();


    static constexpr int kWheels = 4;
    static constexpr int kOpenDelayMs = 200;

private:
    void declareStates();
    void enterWait();
    void enterOpen();
    void onTap(const std::string& name, rt::Event& e) override;
    void turnWheel(const std::string& wheel);
    bool solved() const;

    nlohmann::json resultData = nlohmann::json::array();  // the code, four numbers
    common::CodeWheels wheels_;                           // the digits the wheels show
};

}  // namespace game::level0
