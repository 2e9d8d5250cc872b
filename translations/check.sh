#!/usr/bin/env bash
# Fails when translations/tarnwick_en.ts is behind the sources: a marked text that lupdate would
# add or drop, or a text without its English translation. Usage: check.sh LUPDATE ARGS...
# (the lupdate arguments of translations.cmake, without -ts). Runs in the source folder.
set -euo pipefail
lupdate="$1"
shift
committed=translations/tarnwick_en.ts
fresh="$(mktemp --suffix=.ts)"
trap 'rm -f "$fresh"' EXIT
cp "$committed" "$fresh"
"$lupdate" "$@" -ts "$fresh"
if ! diff -u "$committed" "$fresh"; then
  echo "translations: $committed is behind the sources; run 'cmake --build build --target lupdate'" \
       "and translate the new texts" >&2
  exit 1
fi
if grep -n -B2 'type="unfinished"' "$committed"; then
  echo "translations: texts above have no English translation yet" >&2
  exit 1
fi
echo "translations: $(grep -c '<message>' "$committed") texts, all translated"
