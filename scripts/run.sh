#!/usr/bin/env bash
# Builds Vendrel and starts it on the sample library beside the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVENDREL_BUILD_TESTS=OFF -DVENDREL_BUILD_BENCH=OFF >/dev/null
cmake --build build --target vendrel -j"$(nproc)"
exec build/bin/vendrel "$@"
