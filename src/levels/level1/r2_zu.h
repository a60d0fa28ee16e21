#pragma once
#include "core/View.h"

namespace game::level1 {

// The wall fitting: the nut placed and turned opens it on the special wrench.
// The view's own timeline, from its label "open", is the turning.
class r2_zu : public View {
public:
    explicit r2_zu(const rt::ClipInit& init);
    void setState(const std::string& s);

    static constexpr int kOpenedFrame = 25;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
