#pragma once
#include "levels/common/RecordLock.h"

namespace game::level9 {

// The fish wall: the fish placed, five fish swim; tapped 5, 4, 3, 2, 1 they
// open its compartment on the six-pointed star.
class g9_r2wallfish : public common::RecordLock {
public:
    explicit g9_r2wallfish(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr const char* kAnswer = "54321";

private:
    std::string& record() override;
    bool& solved() override;
    void onSolved() override;
    void onTap(const std::string& name, rt::Event& e) override;
    void showSwimmers(bool on);
};

}  // namespace game::level9
