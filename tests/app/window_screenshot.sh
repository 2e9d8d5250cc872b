#!/usr/bin/env bash
# window_screenshot.sh PROGRAM OUT.png: starts PROGRAM (the window_screenshot test program) under
# Xvfb, lets it save a picture of the main window once shown, and checks the picture: the window's
# size, and more than a handful of colours (a blank or black window fails).
set -euo pipefail
program="$1"
picture="$2"
rm -f "$picture"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "window_screenshot: Xvfb is missing; run scripts/install-deps" >&2
  exit 1
fi
# The Qt platform must be the X server's, not the offscreen one CTest uses for unit tests.
env -u QT_QPA_PLATFORM \
  timeout 60 "$(dirname "$0")/../support/run_on_xvfb.sh" "$program" "$picture"
if [ ! -s "$picture" ]; then
  echo "window_screenshot: no picture was saved" >&2
  exit 1
fi
size="$(identify -format '%w %h' "$picture")"
colours="$(identify -format '%k' "$picture")"
echo "window_screenshot: $picture is ${size/ /x} with $colours colours"
read -r width height <<<"$size"
if [ "$width" -lt 799 ] || [ "$height" -lt 560 ]; then
  echo "window_screenshot: the window is smaller than 799x560" >&2
  exit 1
fi
if [ "$colours" -lt 50 ]; then
  echo "window_screenshot: the picture is nearly blank" >&2
  exit 1
fi
