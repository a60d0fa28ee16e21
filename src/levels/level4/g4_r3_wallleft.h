#pragma once
#include <array>

#include "core/View.h"

namespace game::level4 {

// Sixteen two-sided stone tiles, all turned to their second side on every
// visit; the wall opens on the stone when no tile shows the side it must
// not, and its tiles are still from then on.
class g4_r3_wallleft : public View {
public:
    explicit g4_r3_wallleft(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kTiles = 16;
    // For each tile, first to last, the side it must not show.
    static constexpr std::array<int, kTiles> resultData{2, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2};

private:
    void onTap(const std::string& name, rt::Event& e) override;
    rt::MovieClip* tile(int k) const { return clip("n" + std::to_string(k)); }
    int tileIndex(const std::string& name) const;
    bool solved() const;
    void enterOpened();
};

}  // namespace game::level4
