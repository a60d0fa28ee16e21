#pragma once
#include <memory>

namespace rt {

// A weak view of an owner's life: callbacks that an owner starts (timers,
// tick hooks, tweens, listeners on other objects) keep one of these and never
// run once it has expired.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const int> token) : token_(std::move(token)) {}
    bool alive() const { return !token_.expired(); }

private:
    std::weak_ptr<const int> token_;
};

// Base of everything that owns callbacks. end() is called when the owner is
// destroyed or taken off the timeline, which silences all it started.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lifetime lifetime() const { return Lifetime(token_); }
    bool ended() const { return !token_; }

protected:
    void endLife() { token_.reset(); }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace rt
