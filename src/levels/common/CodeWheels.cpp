/*
 * Keeps each wheel's digit in step in three places: the digits_ array, the wheel's text field and
 * the per-run store. restore() loads the array from the store and draws it, and turn() then
 * changes all three for one wheel. digits() and value() read only the array, so call restore()
 * before relying on them.
 */
#include "CodeWheels.h"

#include <algorithm>

#include "runtime/TextField.h"

namespace game::common {

// digits_ takes its size from wheels_, which works because wheels_ is declared, and so
// initialised, before it.
CodeWheels::CodeWheels(rt::Container& view, MainGame* root, std::string keyPrefix, std::vector<std::string> wheels)
    : view_(view), root_(root), prefix_(std::move(keyPrefix)), wheels_(std::move(wheels)), digits_(wheels_.size(), 0) {}

void CodeWheels::restore() {
    for (size_t k = 0; k < wheels_.size(); ++k) {
        if (auto* w = view_.childAs<rt::Container>(wheels_[k])) w->mouseChildren = false;
        digits_[k] = stored(wheels_[k]);
        showDigit(wheels_[k], digits_[k]);
    }
}

int CodeWheels::indexOf(const std::string& name) const {
    auto it = std::find(wheels_.begin(), wheels_.end(), name);
    return it == wheels_.end() ? -1 : static_cast<int>(it - wheels_.begin());
}

int CodeWheels::turn(const std::string& wheel) {
    int k = indexOf(wheel);
    // An unknown name gives 0, just as a wheel turned on from 9 does; indexOf() tells the two
    // apart.
    if (k < 0) return 0;
    int& d = digits_[static_cast<size_t>(k)];
    d = (d + 1) % 10;
    showDigit(wheel, d);
    if (root_) root_->setData(prefix_ + wheel, std::to_string(d));
    return d;
}

std::vector<int> CodeWheels::digits() const { return digits_; }

long CodeWheels::value() const {
    long v = 0;
    // Digits 3, 0, 7 build up as 3, 30, 307; leading zeros vanish, so 0, 4, 2 gives 42.
    for (int d : digits_) v = v * 10 + d;
    return v;
}

void CodeWheels::lock() {
    for (const std::string& w : wheels_)
        if (rt::DisplayObject* d = view_.child(w)) d->mouseEnabled = false;
}

int CodeWheels::stored(const std::string& wheel) const {
    if (!root_) return 0;
    const nlohmann::json& v = root_->getData(prefix_ + wheel, 0);
    // A stored number is clamped, so 12 reads as 9, while the text "12" fails the length test
    // below and reads as 0.
    if (v.is_number_integer()) return std::clamp(v.get<int>(), 0, 9);
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s.size() == 1 && s[0] >= '0' && s[0] <= '9') return s[0] - '0';
    }
    return 0;
}

void CodeWheels::showDigit(const std::string& wheel, int d) {
    auto* w = view_.childAs<rt::Container>(wheel);
    if (auto* t = w ? w->childAs<rt::TextField>("num") : nullptr) t->text = std::to_string(d);
}

}  // namespace game::common
