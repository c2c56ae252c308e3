#!/usr/bin/env bash
# Installs what is missing, builds Pelki and starts it on an example model.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)" --target pelki
exec ./build/app/pelki "${1:-examples/simple.plk}"
