#pragma once
#include <nlohmann/json.hpp>

#include "runtime/App.h"

namespace game {

// Small list helpers for the puzzles: comparing a player's input with an
// answer and drawing the random parts of an answer. They never change the
// lists they are given and keep no state; draws come from the app's source
// so that a seeded test replays them.
class ArrayUtil {
public:
    // Same length and equal elements at every index. A number equals a text
    // when the whole text reads as that decimal number (3 equals "3", not "3a").
    static bool equal(const nlohmann::json& a, const nlohmann::json& b, rt::App* trace = nullptr);
    // n digits 0 to 9, repeats allowed.
    static nlohmann::json randomNumbers(unsigned n, rt::Random& random);
    // A new list holding each element of `a` once, in a random order.
    static nlohmann::json shuffle(const nlohmann::json& a, rt::Random& random);
    // n elements drawn from `a` with repeats, in the order drawn; empty for an empty `a`.
    static nlohmann::json sample(const nlohmann::json& a, unsigned n, rt::Random& random, rt::App* trace = nullptr);

private:
    static bool sameElement(const nlohmann::json& x, const nlohmann::json& y);
    static size_t pick(rt::Random& random, size_t count);
};

}  // namespace game
