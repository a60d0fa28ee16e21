#pragma once
#include "levels/common/Socket.h"

namespace game::level5 {

// The top of the lower desk's drawer: the pry bar pulls its stuck handle
// out, and from there the way back leads straight to the lower desk.
class g5_r3ddtop : public common::Socket {
public:
    explicit g5_r3ddtop(const rt::ClipInit& init);

    static rt::Needs needs();

private:
    void onOtherTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
