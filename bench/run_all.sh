#!/bin/sh
# Runs every benchmark of bench/ from a build folder configured with
# -DVENDREL_BUILD_BENCH=ON (default: build-bench beside this folder).
# Each timing program repeats every benchmark three times and prints Google
# Benchmark's table (medians) and then its ratios; further arguments go to
# both timing programs (e.g. --benchmark_filter=Redraw).
set -e
build=${1:-$(dirname "$0")/../build-bench}
[ $# -gt 0 ] && shift
repeat="--benchmark_repetitions=3 --benchmark_report_aggregates_only=true"
"$build/bin/library_bench" $repeat "$@"
"$build/bin/section_bench" $repeat "$@"
"$build/bin/figures_bench" $repeat "$@"
"$build/bin/polars_bench" $repeat "$@"
"$build/bin/memory_probe"
