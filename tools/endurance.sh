#!/usr/bin/env bash
# The long runs of the tests that test.sh runs a short stretch of, four at a time.
# usage: endurance.sh [SEED [FIGHTS [FRAMES [KILLS]]]]
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-1} fights=${2:-300} frames=${3:-1000000} kills=${4:-200}

for preset in release debug; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" --target wumblets EnduranceTests
done

runs() {
    for part in 0 1 2 3; do
        echo "build/debug/tests/EnduranceTests --gtest_filter=*Monkey* --seed=$((seed + part * 100000)) --frames=$((frames / 4))"
    done
    echo "python3 -B tests/Program/kill_test.py build/release/wumblets $kills $seed"
    echo "python3 -B tests/Program/damaged_saves_test.py build/release/wumblets"
    echo "build/release/tests/EnduranceTests --gtest_filter=*Sensible* --seed=$seed --fights=$fights"
    echo "build/release/tests/EnduranceTests --gtest_filter=*EveryLevel --seed=$seed --level-step=1"
}
runs | xargs --max-procs=4 --max-lines=1 env
echo "All long runs have passed."
