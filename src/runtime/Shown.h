#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace rt {

class DisplayObject;

// Tells the owner's app that what it shows changed.
void markShown(const DisplayObject& owner);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A property that shows on screen: it reads as its value, and a write that
// changes the value marks the screen changed, so that a frame is drawn only
// when something that shows is different. Marking costs a flag: no walk.
template <class T>
class Shown {
public:
    Shown(const DisplayObject* owner, T v) : owner_(owner), v_(std::move(v)) {}
    // A copy reads like the original and marks the same owner.
    Shown(const Shown&) = default;
    Shown& operator=(const Shown& o) { return *this = o.v_; }

    Shown& operator=(const T& v) {
        if (!(v_ == v)) {
            v_ = v;
            markShown(*owner_);
        }
        return *this;
    }
    operator const T&() const { return v_; }
    const T& get() const { return v_; }

    // Numbers.
    Shown& operator+=(const T& d) requires std::is_arithmetic_v<T> { return *this = v_ + d; }
    Shown& operator-=(const T& d) requires std::is_arithmetic_v<T> { return *this = v_ - d; }
    Shown& operator*=(const T& d) requires std::is_arithmetic_v<T> { return *this = v_ * d; }
    Shown& operator/=(const T& d) requires std::is_arithmetic_v<T> { return *this = v_ / d; }

    // Optional values read like the optional itself.
    explicit operator bool() const requires IsOptional<T>::value { return v_.has_value(); }
    bool has_value() const requires IsOptional<T>::value { return v_.has_value(); }
    const auto& operator*() const requires IsOptional<T>::value { return *v_; }
    void reset() requires IsOptional<T>::value { *this = T{}; }

    // Texts and optionals: member access reads through, and they compare
    // with their own kind (numbers and enums compare as what they convert to).
    const auto* operator->() const {
        if constexpr (IsOptional<T>::value) return &*v_;
        else return &v_;
    }
    bool operator==(const T& o) const requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) { return v_ == o; }
    const char* c_str() const requires std::is_same_v<T, std::string> { return v_.c_str(); }
    bool empty() const requires std::is_same_v<T, std::string> { return v_.empty(); }
    size_t size() const requires std::is_same_v<T, std::string> { return v_.size(); }
    Shown& operator+=(const std::string& s) requires std::is_same_v<T, std::string> { return *this = v_ + s; }
    friend std::string operator+(const Shown& a, const std::string& b) requires std::is_same_v<T, std::string> {
        return a.v_ + b;
    }
    friend std::string operator+(const std::string& a, const Shown& b) requires std::is_same_v<T, std::string> {
        return a + b.v_;
    }

private:
    const DisplayObject* owner_;
    T v_;
};

}  // namespace rt
