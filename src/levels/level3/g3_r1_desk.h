#pragma once
#include <vector>

#include "core/View.h"

namespace game::level3 {

// The desk's five stars: the order shown by the big pan gives the door key.
class g3_r1_desk : public View {
public:
    explicit g3_r1_desk(const rt::ClipInit& init);
    void setState(const std::string& s);

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void onStar(const std::string& name);

    static constexpr size_t kOrderLength = 7;
    std::vector<int> window_;
};

}  // namespace game::level3
