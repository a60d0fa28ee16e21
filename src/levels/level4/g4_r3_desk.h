#pragma once
#include <array>

#include "core/View.h"

namespace game::level4 {

// The stone desk: the odd object set into it brings out three dials; all
// three on their fifth face lift the cover off the handle. The dials never
// show their last face, and they start on the first on every visit.
class g4_r3_desk : public View {
public:
    explicit g4_r3_desk(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr std::array<int, 3> resultData{5, 5, 5};
    static constexpr std::array<const char*, 3> kDials{"budao1", "budao2", "budao3"};

    // The face a tap turns a dial of `frames` faces to from `frame`.
    static int nextFrame(int frame, int frames);

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void enterReady();
    void enterOpened();
    bool dialsRead() const;
};

}  // namespace game::level4
