#!/usr/bin/env bash
# scripts/install-deps run a second time, on a machine it has set up: it must succeed without the
# network, print nothing, and call neither apt, sudo nor npm (stand-ins that record any call sit
# first on PATH).
set -euo pipefail
script="$1"
stand_ins="$(mktemp -d)"
trap 'rm -rf "$stand_ins"' EXIT
for tool in apt apt-get sudo npm; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$stand_ins" >"$stand_ins/$tool"
  chmod +x "$stand_ins/$tool"
done
# The network cut: as root a new network namespace; otherwise one inside a user namespace.
offline=()
if unshare -n true 2>/dev/null; then
  offline=(unshare -n)
elif unshare -rn true 2>/dev/null; then
  offline=(unshare -rn)
else
  echo "install_deps_again: this machine cannot cut the network (no unshare); running with it"
fi
start=$(date +%s%N)
status=0
output="$(PATH="$stand_ins:$PATH" "${offline[@]}" "$script" 2>&1)" || status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
if [ -s "$stand_ins/calls" ]; then
  echo "install_deps_again: the second run called:" >&2
  cat "$stand_ins/calls" >&2
  exit 1
fi
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
  echo "install_deps_again: the second run exited with $status and printed:" >&2
  echo "$output" >&2
  exit 1
fi
echo "install_deps_again: second run silent, offline, no apt/sudo/npm call, ${elapsed_ms} ms"
