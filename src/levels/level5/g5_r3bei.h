#pragma once
#include <array>

#include "Tiles.h"
#include "levels/common/Socket.h"

namespace game::level5 {

// The leaf tiles: the leaf goes in as the first of five; a tap turns a tile
// over and, for most, one linked tile with it; all five turned opens the
// compartment. The turns last for one visit.
class g5_r3bei : public common::Socket {
public:
    explicit g5_r3bei(const rt::ClipInit& init);

    static constexpr int kTiles = 5;
    // The tile that turns with each of f1..f5 (0: none).
    static constexpr std::array<int, kTiles> kLinked{3, 4, 0, 2, 3};
    static constexpr double kCheckMs = 300;

    static rt::Needs needs();

private:
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void check();

    Tiles tiles_;
};

}  // namespace game::level5
