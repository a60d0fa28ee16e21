#pragma once
#include <string>
#include <vector>

namespace bench {

// Runs a measurement that needs a process of its own; its exit code.
//  "levels": the window program enters every built level once and shows
//  each of its views.
//  "run PROGRAM ARGS...": runs the program from this small process and
//  prints its CPU seconds and peak resident kilobytes. A process started
//  straight from a large one would be charged the large one's pages.
int runProbe(const std::string& name, const std::vector<std::string>& args);

}  // namespace bench
