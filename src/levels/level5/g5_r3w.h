#pragma once
#include <array>

#include "Tiles.h"
#include "core/View.h"

namespace game::level5 {

// The tile wall: eighteen tiles that turn over at a tap; the compartment
// opens when exactly the pattern's tiles are turned. The turns last for one visit.
class g5_r3w : public View {
public:
    explicit g5_r3w(const rt::ClipInit& init);

    static constexpr int kTiles = 18;
    // The face each of b1..b18 must show.
    static constexpr std::array<int, kTiles> kPattern{2, 1, 1, 1, 2, 2, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1};
    static constexpr double kCheckMs = 800;

    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void check();

    Tiles tiles_;
};

}  // namespace game::level5
