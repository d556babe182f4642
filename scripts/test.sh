#!/usr/bin/env bash
# Builds Vendrel with its tests and runs every test. Then fuzzes the section
# file reader for a minute, and builds and runs the whole test suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer. Any failure stops
# the script with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"
corpus="tests/data/uiuc" # real section files kept in the repository

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVENDREL_BUILD_TESTS=ON >/dev/null
cmake --build build-test -j"$jobs"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

# The libFuzzer target for the section file reader (clang only), over the
# seeds and the real files; what it finds goes to build-fuzz/, not the repo.
echo "Fuzzing the section file reader for 60 seconds"
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs"
mkdir -p build-fuzz/corpus build-fuzz/artifacts
corpora=(build-fuzz/corpus fuzz/seeds)
corpora+=("$corpus")
if ! build-fuzz/sectionfile_fuzz -max_total_time=60 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/ "${corpora[@]}" >build-fuzz/fuzz.log 2>&1; then
  tail -n 60 build-fuzz/fuzz.log
  echo "The fuzz target failed; the input is in build-fuzz/artifacts/" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' build-fuzz/fuzz.log

# The whole suite under the sanitizers: any memory error, leak or undefined
# behaviour ends its test with a report and fails it.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVENDREL_SANITIZE=ON -DVENDREL_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan &&
  ASAN_OPTIONS="detect_leaks=1:strict_init_order=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

# The Debian package: built, unpacked into a temporary root, its files and
# desktop metadata validated, and its first start tried.
bash scripts/check-package.sh
