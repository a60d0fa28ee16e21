#pragma once
#include "core/View.h"
#include "levels/common/CodeWheels.h"

namespace game::level8 {

// The digit wheels: the button placed and tapped shows four wheels, whose digits last for the run; on the paper's code they open on the door key.
class g8_r4_zudi : public View {
public:
    explicit g8_r4_zudi(const rt::ClipInit& init);
    static rt::Needs needs();

    nlohmann::json resultData;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    bool onCode() const;

    common::CodeWheels wheels_;
    bool opened_ = false;
};

}  // namespace game::level8
