#pragma once
#include <nlohmann/json.hpp>

#include "core/View.h"

namespace game::level6 {

// The cabinet with the paper that shows the strongbox's four digits.
class g6_r2_k2 : public View {
public:
    explicit g6_r2_k2(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;

    nlohmann::json resultData;
};

}  // namespace game::level6
