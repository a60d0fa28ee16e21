#pragma once
#include "core/View.h"

namespace game::level3 {

// Four holes for the small stick: the stick in a hole shows that hole's digit of the code.
class g3_r2_tai : public View {
public:
    explicit g3_r2_tai(const rt::ClipInit& init);

private:
    void showSticks();
    void onTap(const std::string& name, rt::Event& e) override;
    void insert(int hole);
    void takeBack(int hole);
    static std::string key(int hole);
    static int number(const std::string& name, const char* prefix);
};

}  // namespace game::level3
