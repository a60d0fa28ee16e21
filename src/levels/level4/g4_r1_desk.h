#pragma once
#include <optional>

#include "core/View.h"
#include "levels/common/CodeWheels.h"

namespace game::level4 {

// The desk: four digit wheels, the fourth turned away in depth. Wheels that
// spell the run's code open the drawer on the screwdriver 400 ms after the
// turn, if they still spell it then. Every visit starts closed.
class g4_r1_desk : public View {
public:
    explicit g4_r1_desk(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kOpenDelayMs = 400;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void turn(const std::string& wheel);
    bool onCode() const { return resultData && wheels_.value() == static_cast<long>(*resultData); }
    void enterOpen();

    common::CodeWheels wheels_;
    std::optional<unsigned> resultData;  // the run's code; none when unreadable
};

}  // namespace game::level4
