#pragma once
#include "levels/common/RecordLock.h"

namespace game::level9 {

// The wall of four buttons: pressed 3, 2, 4, 1, 4 it opens its compartment on the star piece.
class g9_r3wy : public common::RecordLock {
public:
    explicit g9_r3wy(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr const char* kAnswer = "32414";

private:
    std::string& record() override;
    bool& solved() override;
    void onSolved() override;
    void showButtons(bool on);
};

}  // namespace game::level9
