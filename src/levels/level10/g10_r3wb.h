#pragma once
#include "levels/common/RecordLock.h"

namespace game::level10 {

// The wall of five arrows: the triangle set in as the first arrow, the
// arrows pressed in their order open it on the pliers.
class g10_r3wb : public common::RecordLock {
public:
    explicit g10_r3wb(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr const char* kAnswer = "53412";
    static constexpr int kArrows = 5, kOpen = 2;

private:
    std::string& record() override;
    bool& solved() override;
    void onSolved() override;
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level10
