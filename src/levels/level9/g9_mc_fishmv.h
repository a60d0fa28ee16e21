#pragma once
#include "Level9View.h"

namespace game::level9 {

// A swimming fish of the fish wall (classes g9_mc_fishmv_1 to g9_mc_fishmv_5):
// a tap adds its digit to the record at once and plays its swim.
class g9_mc_fishmv : public Level9View {
public:
    explicit g9_mc_fishmv(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("area1").child("fish").atLeast(2); }

    // The digit each class adds, 0 for no fish class: the wall places fish N
    // as the class that adds N.
    static char digitOf(const std::string& cls);

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
