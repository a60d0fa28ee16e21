#pragma once
#include "Level9View.h"

namespace game::level9 {

// The eye lock: the leaf brings up three dials, the special button goes in
// below them, and the eye button, pressed with the dials at 6, 4 and 9, opens it.
class g9_r3y : public Level9View {
public:
    explicit g9_r3y(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kFaces = 10;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void showDials(bool on);
    void showFace(int dial);
    int& face(int dial);  // the field a dial's frame is kept in, 1..3
};

}  // namespace game::level9
