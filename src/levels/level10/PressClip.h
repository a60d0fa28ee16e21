#pragma once
#include <string>

#include "core/View.h"

namespace game::level10 {

// One of the clips of a press-order lock, numbered by its class's last
// digit: once the lock's socket item is in, a tap on its hot spot adds that
// digit to the lock's press record and plays its press once. Before, a tap
// neither counts nor moves it.
class PressClip : public View {
public:
    static rt::Needs needs() { return rt::Needs().child("area1").atLeast(2); }
    // The number a class name ends in ("g10_mc_sxmv3": 3), 0 for none.
    static int digitOf(const std::string& cls);

protected:
    PressClip(const rt::ClipInit& init, std::string socketItem);
    virtual std::string& record() = 0;

private:
    void onTap(const std::string& name, rt::Event& e) override;

    std::string socketItem_;
};

}  // namespace game::level10
