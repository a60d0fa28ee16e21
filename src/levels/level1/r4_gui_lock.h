#pragma once
#include "core/View.h"

namespace game::level1 {

// The cabinet lock: the slider goes in, a second tap unlocks it, a third
// opens it on the half-moon object. Unlocked, it stays so for the run.
class r4_gui_lock : public View {
public:
    explicit r4_gui_lock(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr const char* kOpenKey = "g1.r4_gui_lock.ct_open";

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
