#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything into build/ and runs every test through CTest.
# TARNWICK_WERROR=ON in the environment makes every compiler warning an error (CI sets it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./scripts/install-deps
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_WERROR="${TARNWICK_WERROR:-OFF}" >/dev/null
cmake --build build -j2
cd build
ctest --output-on-failure -j2 "$@"
