#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its fields and contents, unpacks it into a
# temporary root (dpkg-deb -x) and runs the programs from there: tarnwick-snippets, the save
# through the installed framework files (installed_files_test), and tarnwick's window under Xvfb.
#   installed_tree.sh BUILD_DIR SOURCE_DIR INSTALLED_FILES_TEST
set -euo pipefail
build="$1"
source_dir="$2"
files_test="$3"
work="$(mktemp -d)"
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "installed_tree: $*" >&2
  exit 1
}

# The package, built as `make package` builds it.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
debs=("$work"/package/tarnwick_*_amd64.deb)
[ -f "${debs[0]}" ] || fail "no tarnwick_<version>_amd64.deb was made"
deb="${debs[0]}"
echo "installed_tree: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Depends: the libraries found by dpkg-shlibdeps, and the fonts.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "installed_tree: Depends: $depends"
for needed in libc6 libqt6widgets6 libqt6svg6 libqt6webenginewidgets6 'libqscintilla2-qt6-[0-9]+' \
  fonts-liberation2 fonts-wqy-microhei; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

# Contents: owned by root, directories 755, files 644, programs 755.
dpkg-deb -c "$deb" >"$work/contents"
while read -r mode owner _size _date _time path _rest; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner"
  case "$path" in
    */) [ "$mode" = drwxr-xr-x ] || fail "$path has mode $mode" ;;
    ./usr/bin/* | ./usr/libexec/tarnwick/*) [ "$mode" = -rwxr-xr-x ] || fail "$path has mode $mode" ;;
    *) [ "$mode" = -rw-r--r-- ] || fail "$path has mode $mode" ;;
  esac
done <"$work/contents"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/tarnwick usr/bin/tarnwick-snippets usr/libexec/tarnwick/tarnwick-preview \
  usr/share/tarnwick/html/css/mobile.css usr/share/tarnwick/html/js/jquery.js \
  usr/share/tarnwick/html/js/mobile.js usr/share/tarnwick/about.html \
  usr/share/applications/tarnwick.desktop usr/share/icons/hicolor/scalable/apps/tarnwick.svg \
  usr/share/icons/hicolor/48x48/apps/tarnwick.png usr/share/icons/hicolor/128x128/apps/tarnwick.png \
  usr/share/icons/hicolor/256x256/apps/tarnwick.png usr/share/doc/tarnwick/copyright \
  usr/share/doc/tarnwick/changelog.gz usr/share/man/man1/tarnwick.1.gz \
  usr/share/man/man1/tarnwick-snippets.1.gz; do
  [ -f "$root/$f" ] || fail "the package lacks /$f"
done
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null || fail "the package lacks its AppStream data"
[ ! -e "$root/usr/bin/tarnwick-preview" ] || fail "tarnwick-preview is a command in /usr/bin"

# The menu entry, icon and AppStream data, as a software centre reads them from the tree.
appstreamcli validate-tree --no-net --pedantic "$root" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate-tree failed"; }

# Nothing points back into the build or source tree: no RPATH, no build paths in any file.
for program in usr/bin/tarnwick usr/bin/tarnwick-snippets usr/libexec/tarnwick/tarnwick-preview; do
  if readelf -d "$root/$program" | grep -qE 'RPATH|RUNPATH'; then fail "/$program has an RPATH"; fi
done
for tree in "$(cd "$build" && pwd)" "$(cd "$source_dir" && pwd)"; do
  if grep -rlF "$tree" "$root" >"$work/leaks"; then fail "build paths in: $(cat "$work/leaks")"; fi
done

# tarnwick-snippets prints the snippet byte for byte (UTF-8, CR LF).
"$root/usr/bin/tarnwick-snippets" BuildGridSnippet Columns=3 >"$work/grid"
# The grid as the program prints it, one CR LF per line below.
sed 's/$/\r/' >"$work/grid.expected" <<'GRID'

<!-- 网格开始 -->
        <div class="ui-grid-b">

            <div class="ui-block-a">
            </div>
            <div class="ui-block-b">
            </div>
            <div class="ui-block-c">
            </div>
    </div>
<!-- 网格结束 -->
GRID
cmp "$work/grid" "$work/grid.expected" || fail "tarnwick-snippets printed another grid"

# The program's files found at their installed places; a first save copies the installed
# framework files into a new project.
TARNWICK_INSTALLED_ROOT="$root" QT_QPA_PLATFORM=offscreen "$files_test"

# tarnwick itself under Xvfb: its main window with the caption, and no error box (which would
# mean a companion file was not found).
env -u QT_QPA_PLATFORM timeout 60 "$source_dir/tests/support/run_on_xvfb.sh" bash -c '
  "$1" & app=$!
  for _ in $(seq 150); do
    if xwininfo -root -tree | grep -q "\"Tarnwick V0.1  "; then break; fi
    sleep 0.2
  done
  sleep 1
  xwininfo -root -tree >"$2"
  # Shown windows only: Qt keeps an unmapped 1x1 window with the application name.
  for id in $(xwininfo -root -tree | awk "/\"Tarnwick V0.1/ { print \$1 }"); do
    if xwininfo -id "$id" | grep -q IsViewable; then xprop -id "$id" _NET_WM_NAME >>"$2.names"; fi
  done
  kill $app
' _ "$root/usr/bin/tarnwick" "$work/windows" || true
cat "$work/windows.names" 2>/dev/null || true
grep -qF '_NET_WM_NAME(UTF8_STRING) = "Tarnwick V0.1  jQuery Mobile 移动网页代码助手"' \
  "$work/windows.names" 2>/dev/null || fail "no window with the caption appeared"
if grep -qxF '_NET_WM_NAME(UTF8_STRING) = "Tarnwick V0.1"' "$work/windows.names"; then
  fail "an error box opened at start-up"
fi
echo "installed_tree: the installed program runs"
