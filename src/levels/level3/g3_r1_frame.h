#pragma once
#include "core/View.h"

namespace game::level3 {

// The frame with the fish's place: the fish placed, it opens on the gemstone.
class g3_r1_frame : public View {
public:
    explicit g3_r1_frame(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void declareStates();
    void onTap(const std::string& name, rt::Event& e) override;
    static constexpr int kOpenStop = 20;
    static constexpr const char* kMissing = "Something is missing.";
    void placeFish(bool placed);
};

}  // namespace game::level3
