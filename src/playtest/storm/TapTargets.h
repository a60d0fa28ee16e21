#pragma once
#include <string>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Stage.h"

namespace storm {

// Where a player could tap on what the screen shows now: the centre of each
// visible, named object on the screen that a tap listener hears (its own or
// one of a holder's). Found afresh on every screen, so it knows no level.
// A player taps what looks like it does something: an object with a
// listener of its own, a trigger (`t_`), an arrow (`a_`) or an item
// (`g<level>_`) weighs more than a named part that only a holder hears.
class TapTargets {
public:
    struct Target {
        std::string name;
        rt::Point at;
        int weight = 1;
    };
    static std::vector<Target> of(rt::Stage& stage);
    // One of them, by weight; `roll` is any number from 0 to the total weight - 1.
    static const Target& pick(const std::vector<Target>& targets, long roll);
    static long totalWeight(const std::vector<Target>& targets);

    static constexpr int kLikely = 6;

private:
    static void collect(rt::DisplayObject& o, const rt::Stage& stage, std::vector<Target>& out);
    static bool heard(const rt::DisplayObject& o);
    static bool looksTappable(const rt::DisplayObject& o);
};

}  // namespace storm
