#pragma once
#include "PieceCloseUp.h"

namespace game::level8 {

// The frame: with its piece placed and pressed it opens, shows the five-number code on its clue clips and holds a piece.
class g8_r4_frame : public PieceCloseUp {
public:
    explicit g8_r4_frame(const rt::ClipInit& init);
    static rt::Needs needs();

    nlohmann::json resultData;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void check();
};

}  // namespace game::level8
