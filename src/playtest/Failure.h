#pragma once
#include <stdexcept>
#include <string>

namespace playtest {

// A script line that did not hold: the message says what was found. The
// driver adds the file, the line and the command.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
