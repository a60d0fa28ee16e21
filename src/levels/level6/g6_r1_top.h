#pragma once
#include <nlohmann/json.hpp>

#include "PrizeLock.h"
#include "levels/common/CodeWheels.h"

namespace game::level6 {

// The strongbox with four digit wheels: the wheels at the cabinet paper's
// code open it, on the turn that sets them or on any later visit.
class g6_r1_top : public PrizeLock {
public:
    explicit g6_r1_top(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kOpenDelayMs = 400;

private:
    void enterWait();
    void onOtherTap(const std::string& name, rt::Event& e) override;
    bool solved() const;

    common::CodeWheels wheels_;
    nlohmann::json resultData;
};

}  // namespace game::level6
