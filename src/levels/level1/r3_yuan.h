#pragma once
#include "core/View.h"

namespace game::level1 {

// The round niche: the stone disk placed and spun pushes out the sword.
class r3_yuan : public View {
public:
    explicit r3_yuan(const rt::ClipInit& init);
    void setState(const std::string& s);

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
