#!/usr/bin/env bash
# run_on_xvfb.sh COMMAND...: runs COMMAND on a virtual display of its own and stops the display
# afterwards. Xvfb chooses a free display number itself (-displayfd), so test programs started at
# the same time never race for one, as they can with xvfb-run -a; and it does not reset when its
# last client leaves (a program connecting just then would fail).
set -euo pipefail
dir="$(mktemp -d)"
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
if ! read -r -t 30 number <"$dir/display"; then
  echo "run_on_xvfb: Xvfb did not start" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
