#pragma once
#include "PrizeLock.h"

namespace game::level6 {

// The wall relief with a leaf-shaped indentation: the leaf turns it aside on
// the key, and every later visit finds it open, with its sound.
class g6_r2_w : public PrizeLock {
public:
    explicit g6_r2_w(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onOpen() override;
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void fillLeaf();
};

}  // namespace game::level6
