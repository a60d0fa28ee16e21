#!/usr/bin/env bash
# Builds the fuzz targets (the content loader and the save parser) with
# clang and runs each for a bounded time: tools/fuzz.sh [SECONDS] (default
# 60 each). A crash, a hang or a sanitizer report stops a run with the input
# saved as build-fuzz/<target>-crash-*; it then belongs in a unit test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
seconds="${1:-60}"
dir="$root/build-fuzz"

CXX=clang++ cmake -S "$root" -B "$dir" -DGAME_FUZZ=ON -DGAME_SDL=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j4 --target content_fuzzer save_fuzzer

# The targets write a file per input: a memory-backed folder spares the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

for target in content save; do
  echo "== ${target}_fuzzer, ${seconds} s =="
  mkdir -p "$dir/corpus/$target"
  "$dir/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$root/tests/fuzz/json.dict" -artifact_prefix="$dir/${target}-" -print_final_stats=1 \
    "$dir/corpus/$target" "$root/tests/fuzz/corpus/$target"
done
