#pragma once
#include "core/View.h"

namespace game::level8 {

// The locked cabinet of room 4, opened with the key, holding a piece; its turning top, which lies outside the lock, holds the symbol on one of its positions.
class g8_r4_zu : public View {
public:
    explicit g8_r4_zu(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void turnTop();

    bool opened_ = false;
};

}  // namespace game::level8
