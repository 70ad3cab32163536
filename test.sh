#!/usr/bin/env bash
# Installs what is missing, checks the sources, then builds and tests the game as it ships, the development build
# under the address and undefined-behaviour sanitizers, and everything again under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")"

# Runs a stage and says how long it took.
stage() {
    local start=$SECONDS
    "$@"
    echo "-- $* took $((SECONDS - start)) s"
}

stage tools/install-packages.sh
stage tools/format.sh --check
stage tools/check-includes.sh

for preset in release debug tsan; do
    stage cmake --preset "$preset"
    stage cmake --build --preset "$preset"
    if [[ $preset == release ]]; then
        stage tools/lint.py build/release
    fi
    stage ctest --preset "$preset" --parallel "$(nproc)"
done
