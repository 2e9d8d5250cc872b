#!/usr/bin/env bash
# The menu entry and the AppStream data, through the validators desktops and software centres use.
#   validate_shipped_files.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop-file-validate "$1"
appstreamcli validate --no-net --pedantic "$2"
