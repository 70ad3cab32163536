#!/usr/bin/env bash
# Installs what is missing, checks the sources, then builds and tests both presets.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
tools/format.sh --check
tools/check-includes.sh

for preset in release debug; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
