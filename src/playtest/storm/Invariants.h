#pragma once
#include <string>

#include "../Session.h"

namespace storm {

// What must hold after every event of a storm, whatever the screen. Each
// check returns "" when all holds, else what was found, in one line.
class Invariants {
public:
    explicit Invariants(playtest::Session& session) : session_(session) {}

    // Items and slots, the selection, the tunes and the progress store.
    std::string always();
    // The input switches that a transition, a flight, a room fade or a list
    // scroll turns off; only meaningful once those have had time to end.
    std::string inputSwitches();

private:
    std::string items();
    std::string tunes();
    std::string store();

    playtest::Session& session_;
};

}  // namespace storm
