#pragma once
#include "Level2View.h"

namespace game::level2 {

// The cabinet: opened with the key, it holds the round lid; it keeps its closed look on every visit.
class g2_r3box : public Level2View {
public:
    explicit g2_r3box(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level2
