#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (packages, npm files), builds Tarnwick into build/ and starts
# its window. Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
# Without a display there is no window to show: say so before spending minutes on a build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are empty), so no window can open." >&2
  echo "        Start it on a desktop, or without one: xvfb-run -a ./run.sh" >&2
  exit 1
fi
./scripts/install-deps
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what the program needs (it, the preview program, the files beside them); ./test.sh builds the rest.
cmake --build build -j2 --target tarnwick_program
if [ ! -x build/tarnwick ]; then
  echo "run.sh: build/tarnwick was not built" >&2
  exit 1
fi
exec ./build/tarnwick "$@"
