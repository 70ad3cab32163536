#!/usr/bin/env bash
# Builds the release preset and prints each figure beside its floor. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target wumblets FrameBench BareWindow TimedGame
PYTHONPATH=tests/Program exec python3 -B bench/report.py build/release
