#pragma once
#include "core/View.h"

namespace game::level1 {

// The desk: the odd wheel placed and turned opens it on the long cross wrench.
class r2_desk : public View {
public:
    explicit r2_desk(const rt::ClipInit& init);
    void setState(const std::string& s);

    static constexpr int kOpenedFrame = 6;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
