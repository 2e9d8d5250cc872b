#!/usr/bin/env bash
# kept_session_kill.sh PROGRAM: the kept session in the real window on an X display (run it through
# tests/support/run_on_xvfb.sh). Types into the editor, waits two seconds, kills the program with
# SIGKILL and starts it again: the text must be back, marked unsaved in the caption, and go on being
# kept as it is edited. (The caret's return is checked by the window tests: a click into the editor
# here moves it.)
set -euo pipefail
program="$1"
state="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$state"' EXIT
export XDG_STATE_HOME="$state" QT_QPA_PLATFORM=xcb

fail() {
  echo "kept_session_kill: $*" >&2
  exit 1
}

# Starts the program and sets $pid and $window once its window shows.
start() {
  "$program" >"$state/out.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --pid "$pid" --name 'Tarnwick' 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the window did not show"
  sleep 0.5
  # The editor fills the window's lower right.
  xdotool mousemove --window "$window" 600 400 click 1
  sleep 0.3
}

# The text of the one session file (after its header and state line).
session_text() {
  local file
  file="$(ls "$state"/tarnwick/*.session 2>/dev/null | head -1)"
  [ -n "$file" ] || return 0
  tail -n +3 "$file"
}

start
xdotool type --delay 30 'abc def'
xdotool key Left Left Left Left
sleep 2.5
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=""
[ "$(session_text)" = "abc def" ] || fail "kept after kill: '$(session_text)'"

start
title="$(xdotool getwindowname "$window")"
case "$title" in
  *未保存*) ;;
  *) fail "no unsaved marker in the caption: $title" ;;
esac
xdotool key --clearmodifiers ctrl+Home
xdotool key Right Right Right
xdotool type --delay 30 'X'
sleep 2.5
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=""
[ "$(session_text)" = "abcX def" ] || fail "after the restart: '$(session_text)'"
echo "kept_session_kill: the text came back after kill -9"
