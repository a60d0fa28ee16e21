#pragma once
#include "core/View.h"

namespace game::level8 {

// The eight lights, lit one by one: in the order 1 to 8 they open on the pan's right part; any other order is undone once all eight are lit.
class g8_r3_wb : public View {
public:
    explicit g8_r3_wb(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kLights = 8;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void darken();

    std::vector<int> testData;
    bool opened_ = false;
};

}  // namespace game::level8
