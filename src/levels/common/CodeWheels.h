#pragma once
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::common {

// Digit wheels: clips whose text field `num` shows one digit. Each wheel's
// digit is kept in the per-run store under `keyPrefix` + its name, as the
// number 0 until first turned and then as the text of the digit, and is
// read back by value (another stored value reads as 0).
class CodeWheels {
public:
    CodeWheels(rt::Container& view, MainGame* root, std::string keyPrefix, std::vector<std::string> wheels);

    // Shows each wheel's stored digit; each takes taps as one object.
    void restore();
    // The wheel's index, or -1 for a name that is no wheel.
    int indexOf(const std::string& name) const;
    // Steps the wheel to (digit + 1) mod 10, shown and stored; returns the new digit.
    int turn(const std::string& wheel);
    std::vector<int> digits() const;
    bool reads(const std::vector<int>& code) const { return digits() == code; }
    // The digits read as one decimal number, first wheel first.
    long value() const;
    void lock();  // no wheel takes taps any more
    const std::vector<std::string>& names() const { return wheels_; }

private:
    int stored(const std::string& wheel) const;
    void showDigit(const std::string& wheel, int d);

    rt::Container& view_;
    MainGame* root_;
    std::string prefix_;
    std::vector<std::string> wheels_;
    std::vector<int> digits_;
};

}  // namespace game::common
