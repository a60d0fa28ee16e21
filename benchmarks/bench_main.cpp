// The benchmark program. Benchmarks that need the levels built so far are
// registered from the content at start; `--probe NAME` runs one of the
// measurements that need a fresh process of their own and exits.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "Probes.h"

namespace bench {
void registerRuntimeBenchmarks();
void registerScreenBenchmarks();
void registerProcessBenchmarks();
}  // namespace bench

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--probe") == 0)
        return bench::runProbe(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    bench::registerRuntimeBenchmarks();
    bench::registerScreenBenchmarks();
    bench::registerProcessBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
