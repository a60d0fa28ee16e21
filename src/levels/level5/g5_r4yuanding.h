#pragma once
#include "levels/common/Socket.h"

namespace game::level5 {

// The star dome: the star goes in, the dome opens on the wrench, and opened
// further it shows the level's code beside it.
class g5_r4yuanding : public common::Socket {
public:
    explicit g5_r4yuanding(const rt::ClipInit& init);

    static constexpr int kOpened = 50;
    static constexpr int kInside = 51;
    static constexpr int kCode = 60;

    static rt::Needs needs();

private:
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void enterInside();
    void enterCode();
};

}  // namespace game::level5
