#pragma once
#include "Level2View.h"

namespace game::level2 {

// The round lid enlarged in the item viewer: a nail set and struck with the hammer makes it a sieve.
class g2_viewmc_saizi : public Level2View {
public:
    explicit g2_viewmc_saizi(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onFirstFrame();
    void onTap(const std::string& name, rt::Event& e) override;
    void strike();
    void takeSieve();
};

}  // namespace game::level2
