#!/usr/bin/env bash
# Regenerates docs/screenshots/ from the running game. Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target make-screenshots
build/release/tools/make-screenshots docs/screenshots 540 960
# A palette makes them a third of the size.
pngquant --force --strip --speed 1 --ext .png docs/screenshots/*.png
