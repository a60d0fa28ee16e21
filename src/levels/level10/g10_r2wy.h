#pragma once
#include "levels/common/RecordLock.h"

namespace game::level10 {

// The wall of seven figures: pressed in their order, with the six-legged
// object in its socket, it opens its compartment on the small key.
class g10_r2wy : public common::RecordLock {
public:
    explicit g10_r2wy(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr const char* kAnswer = "3546271";
    static constexpr int kFigures = 7;

private:
    std::string& record() override;
    bool& solved() override;
    void onSolved() override;
    void showFigures(bool on);
};

}  // namespace game::level10
