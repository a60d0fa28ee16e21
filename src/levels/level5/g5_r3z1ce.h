#pragma once
#include "levels/common/Socket.h"

namespace game::level5 {

// The pillar's side: the wolf head goes into its socket, and pulling it puts
// out the pillar's fire for the rest of the run.
class g5_r3z1ce : public common::Socket {
public:
    explicit g5_r3z1ce(const rt::ClipInit& init);

    static rt::Needs needs();

private:
    void onOpening() override;
};

}  // namespace game::level5
