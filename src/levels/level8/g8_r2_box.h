#pragma once
#include "core/View.h"
#include <array>
#include <vector>

namespace game::level8 {

// The disc box: with its fourth disc in place, each disc tap turns three discs half a turn; all four upside down, it opens on the paper.
class g8_r2_box : public View {
public:
    explicit g8_r2_box(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kDiscs = 4;
    // Which discs a tap on each disc turns.
    static const std::vector<int>& turnedBy(int disc);

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void startTurn(int disc);
    void turnTick();
    bool allUpsideDown() const;

    std::array<int, kDiscs> angles_{};  // whole degrees
    std::vector<int> turning_;
    int countdown_ = 0;
    bool opened_ = false;
};

}  // namespace game::level8
