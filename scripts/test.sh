#!/usr/bin/env bash
# Builds Vendrel with its tests and runs every test. Then fuzzes the section
# file reader, the name line and the settings store for a minute, builds and
# runs the whole test suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and packages and checks the test build's
# program. Any failure stops the script with a non-zero exit. Each stage
# says when it starts, counted from the start of the script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"
corpus="tests/data/uiuc" # real section files kept in the repository
stage() { printf '== %s (at %dm%02ds)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# An optimised build without debugging information: it compiles in less
# time, and the package is made from it at the end.
stage "Building the tests"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DVENDREL_BUILD_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build build-test -j"$jobs"
stage "Running the tests"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

# The libFuzzer targets (clang only), 60 seconds between them: the section
# file reader over the seeds and the real files, the name line as the
# catalogue shows it, and the settings store. What they find goes to
# build-fuzz/, not the repo.
stage "Fuzzing the section file reader, the name line and the settings store for 60 seconds"
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs"
run_fuzz_target() { # name seconds corpus folders...
  local name="$1" seconds="$2"
  shift 2
  mkdir -p "build-fuzz/corpus-$name" build-fuzz/artifacts
  if ! "build-fuzz/$name" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$name-" "build-fuzz/corpus-$name" "$@" >"build-fuzz/$name.log" 2>&1; then
    tail -n 60 "build-fuzz/$name.log"
    echo "The fuzz target $name failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "build-fuzz/$name.log"
}
run_fuzz_target sectionfile_fuzz 30 fuzz/seeds "$corpus"
run_fuzz_target nameline_fuzz 15 fuzz/seeds
run_fuzz_target settingsstore_fuzz 15 fuzz/settings_seeds
run_fuzz_target import_fuzz 15 fuzz/import_seeds tests/data/import

# The whole suite under the sanitizers: any memory error, leak or undefined
# behaviour ends its test with a report and fails it.
# -O1 as the sanitizers advise, and line tables only: a report still names
# the file and line of every frame, and the build takes far less time. The
# two libraries are compiled eight sources at a time (a unity build), which
# also takes less time; the build above compiles every source on its own.
stage "Building the tests with the sanitizers"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DVENDREL_SANITIZE=ON -DVENDREL_BUILD_BENCH=OFF -DVENDREL_UNITY_LIBRARIES=ON "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
stage "Running the tests with the sanitizers"
# Each test program runs whole in one process, side by side (a process under
# the sanitizers takes a quarter of a second to start, which over every test
# in a process of its own was half of this stage); the longest, the geometry
# tests, in two shards started first. A failure prints the program's failed
# tests and sanitizer reports.
run_sanitized_program() { # program [shard index] [shard count]
  local name="$1" index="${2:-0}" count="${3:-1}" log
  log="build-asan/$name-$index.log"
  if (cd build-asan/tests && GTEST_SHARD_INDEX="$index" GTEST_TOTAL_SHARDS="$count" \
      timeout 1800 "../bin/$name" >"../$name-$index.log" 2>&1); then
    echo "$name ($((index + 1))/$count): $(grep -E '^\[  PASSED  \]' "$log")"
  else
    tail -n 80 "$log"
    grep -E '^\[  FAILED  \]|ERROR: (Address|Leak)Sanitizer|runtime error' "$log" | sort -u
    echo "$name failed under the sanitizers; its whole output is in $log" >&2
    return 1
  fi
}
export -f run_sanitized_program
{
  echo "test_geometry 0 2"
  echo "test_geometry 1 2"
  for program in build-asan/bin/test_*; do
    [ "${program##*/}" = test_geometry ] || echo "${program##*/}"
  done
} | ASAN_OPTIONS="detect_leaks=1:strict_init_order=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu \
  xargs -P"$jobs" -L1 bash -c 'run_sanitized_program "$@"' _

# The Debian package, made from the test build's program rather than a
# build of its own: unpacked into a temporary root, its files and desktop
# metadata validated, and its first start tried.
stage "Packaging and checking the package"
bash scripts/check-package.sh build-test
stage "Done"
