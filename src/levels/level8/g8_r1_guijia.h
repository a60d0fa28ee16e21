#pragma once
#include "core/View.h"

namespace game::level8 {

// The tile panel: sixteen tiles, of which exactly a fixed seven must be lit; a wrong tile darkens them all. Lit, it opens a box on a piece.
class g8_r1_guijia : public View {
public:
    explicit g8_r1_guijia(const rt::ClipInit& init);
    static rt::Needs needs();

    // The tiles that open the panel, by number.
    static constexpr int kAnswer[] = {2, 4, 5, 8, 11, 14, 16};
    static constexpr int kTiles = 16;
    static bool inAnswer(int tile);

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void light(int tile);
    void settle(int tile);
    void darken();
    bool lit(int tile) const;

    bool opened_ = false;
};

}  // namespace game::level8
