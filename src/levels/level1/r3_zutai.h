#pragma once
#include "core/View.h"

namespace game::level1 {

// The stand: the cross placed on it opens it on the odd wheel.
class r3_zutai : public View {
public:
    explicit r3_zutai(const rt::ClipInit& init);
    void setState(const std::string& s);

    static constexpr int kOpenedFrame = 6;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
