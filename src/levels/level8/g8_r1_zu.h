#pragma once
#include "PieceCloseUp.h"

namespace game::level8 {

// The cabinet of room 1: its piece placed and tapped, it opens on the rough object.
class g8_r1_zu : public PieceCloseUp {
public:
    explicit g8_r1_zu(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level8
