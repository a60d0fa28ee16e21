#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "core/ItemsBar.h"
#include "core/MainGame.h"
#include "runtime/MovieClip.h"

namespace game::level0 {

// The box with four digit wheels: set to the run's code, it opens on the coin.
class g0_r1_box : public rt::MovieClip {
public:
    explicit g0_r1_box(const rt::ClipInit& init);

    const std::string& state() const { return state_; }
    void setState(const std::string& s);

    static constexpr int kWheels = 4;

private:
    void enterWait();
    void enterOpen();
    void onClick(rt::Event& e);
    void turnWheel(int k);
    bool solved() const;
    void lockWheels();
    void showDigit(int k);
    rt::MovieClip* wheel(int k) const { return childAs<rt::MovieClip>("n" + std::to_string(k)); }
    static std::string wheelKey(int k) { return "g0.rooms.r1_box.n" + std::to_string(k); }
    int storedDigit(int k) const;
    void show(const std::string& child, bool on);

    // The bar lies above the scene on the root, so the room built with the
    // level frame comes before it: looked up again until it is there.
    ItemsBar* bar();

    MainGame* _r = nullptr;
    ItemsBar* _i = nullptr;
    std::string state_;
    nlohmann::json resultData = nlohmann::json::array();  // the code, four numbers
    std::array<int, kWheels> testData{};                  // the digits the wheels show
};

}  // namespace game::level0
