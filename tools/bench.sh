#!/usr/bin/env bash
# Builds the benchmarks and runs every one of them once, offscreen and silent:
# the figures of docs/performance.md. The results also go to
# build-bench/benchmarks.json. Arguments go to the benchmark program, e.g.
# --benchmark_filter=BusiestFrame.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-bench" -j4 --target benchmarks
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec "$root/build-bench/benchmarks" --benchmark_out="$root/build-bench/benchmarks.json" --benchmark_out_format=json "$@"
