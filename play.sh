#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. "./play.sh debug" runs the development build.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
if [[ $preset != release && $preset != debug ]]; then
    echo "usage: ./play.sh [release|debug]" >&2
    exit 2
fi

tools/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset" --target wumblets
exec "build/$preset/wumblets"
