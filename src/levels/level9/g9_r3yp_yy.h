#pragma once
#include "Level9View.h"

namespace game::level9 {

// A button of the four-button wall (classes g9_r3yp_yy1 to g9_r3yp_yy4 are
// buttons 1 to 4): a press plays it, and it adds its digit to the record when
// the press reaches its frame 15; a new press before then starts it again.
class g9_r3yp_yy : public Level9View {
public:
    explicit g9_r3yp_yy(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("area1").atLeast(kCounts); }

    static constexpr int kCounts = 15;
    // The digit each class adds: its name's last digit, 0 for no button class.
    static char digitOf(const std::string& cls);

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
