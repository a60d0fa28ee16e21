#pragma once
#include <string>

namespace bench {

// Runs a measurement that needs a process of its own; its exit code.
//  "levels": the window program enters every built level once and shows
//  each of its views; its parent reads the peak resident memory.
int runProbe(const std::string& name);

}  // namespace bench
