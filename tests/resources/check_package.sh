#!/usr/bin/env bash
# Makes the Debian package from this build tree as it is (`cpack -G DEB` in the build folder, with
# no release build of its own: scripts/package makes that one), unpacks it with `dpkg-deb -x` and
# checks it as a user's system would meet it: the files' places, the control fields, the program
# answering --version with the package's version, the desktop entry and the AppStream file passing
# their validators, and both manual pages rendering without a warning, their options those that
# --help lists.
#
# Run as: check_package.sh CPACK BUILD_DIR WORK_DIR READELF APP_ID
# Ends with 77 (the test's SKIP_RETURN_CODE) when a tool it needs is missing.
set -uo pipefail
cpack=$1 build=$2 work=$3 readelf=$4 id=$5

missing=()
for tool in "$cpack" dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli man "$readelf"; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Skipped: the package is not built or checked without ${missing[*]} (scripts/setup installs them)"
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
if ! (cd "$build" && "$cpack" -G DEB -B "$work") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB did not make the package"
  exit 1
fi
shopt -s nullglob
debs=("$work"/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
version=$(field Version)
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "zelto_${version}_${arch}.deb" ] || fail "the package is named $(basename "$deb")"
[ "$(field Package)" = zelto ] || fail "Package: $(field Package)"
[ "$(field Section)" = editors ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[[ "$(field Homepage)" == https://* ]] || fail "Homepage: $(field Homepage)"
# dpkg-shlibdeps found the libraries the program links.
for library in libqt6widgets6 libtidy5deb1 libgumbo1 libc6; do
  [[ ", $(field Depends)," == *", $library "* ]] || fail "Depends does not name $library: $(field Depends)"
done
# The browser engine, which only the live preview's module needs, is recommended, not required.
if [ -f "$build/zelto_live_preview.so" ]; then
  [[ ", $(field Recommends)," == *", libqt6webenginewidgets6 "* ]] || fail "Recommends does not name the browser engine: $(field Recommends)"
  [[ "$(field Depends)" != *webengine* ]] || fail "Depends requires the browser engine: $(field Depends)"
fi

# Every file in its place, and nothing else (no cache of the desktop's, no file outside /usr).
expected="./usr/bin/zelto
./usr/lib/zelto/zelto_live_preview.so
./usr/share/applications/$id.desktop
./usr/share/doc/zelto/changelog.gz
./usr/share/doc/zelto/copyright
./usr/share/icons/hicolor/128x128/apps/zelto.png
./usr/share/icons/hicolor/16x16/apps/zelto.png
./usr/share/icons/hicolor/256x256/apps/zelto.png
./usr/share/icons/hicolor/32x32/apps/zelto.png
./usr/share/icons/hicolor/48x48/apps/zelto.png
./usr/share/icons/hicolor/64x64/apps/zelto.png
./usr/share/icons/hicolor/scalable/apps/zelto.svg
./usr/share/man/it/man1/zelto.1.gz
./usr/share/man/man1/zelto.1.gz
./usr/share/metainfo/$id.metainfo.xml"
expected=$(echo "$expected" | LC_ALL=C sort)
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
[ "$files" = "$expected" ] || fail "the package holds other files than expected:
$(diff <(echo "$expected") <(echo "$files"))"

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x could not unpack $deb"; exit 1; }
program="$root/usr/bin/zelto"

# The version is set once, in CMake: the package writes its pre-release mark after a "~".
answer=$("$program" --version)
[ "$answer" = "zelto ${version//\~/}" ] || fail "zelto --version says \"$answer\", the package is $version"
sections=$("$readelf" --section-headers --wide "$program")
[[ "$sections" == *.text* ]] || fail "readelf could not list the sections of the program"
[[ "$sections" != *.symtab* && "$sections" != *.debug_* ]] || fail "the packaged program is not stripped"

entry="$root/usr/share/applications/$id.desktop"
grep -qx 'Exec=/usr/bin/zelto %F' "$entry" || fail "the desktop entry's Exec line: $(grep ^Exec= "$entry")"
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
# The whole tree: the AppStream id names a desktop entry that is there.
report=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "appstreamcli validate-tree: $report"

# Each option line of --help ("  -h, --help     mostra questo aiuto") as the Italian page shows
# it; spaces and line breaks count as one space.
squeeze() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
help=$("$program" --help)
for page in "$root/usr/share/man/man1/zelto.1.gz" "$root/usr/share/man/it/man1/zelto.1.gz"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about ${page#"$root"}: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | squeeze)
  [[ "$text" == *"zelto [opzioni] [file...]"* || "$text" == *"zelto [options] [file...]"* ]] \
    || fail "${page#"$root"} has no synopsis"
  [[ "$text" == *"~/.config/Zelto 1.0b3.ini"* && "$text" == *"~/.local/share/zelto/recovery/"* ]] \
    || fail "${page#"$root"} does not name the settings and recovery files"
done
italian=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/it/man1/zelto.1.gz" 2>/dev/null | squeeze)
options=0
while IFS= read -r line; do
  [[ "$line" =~ ^\ \ [-[] ]] || continue
  options=$((options + 1))
  option=$(echo "$line" | squeeze)
  [[ "$italian" == *"$option"* ]] || fail "the Italian manual page lacks the option of --help \"$option\""
done <<<"$help"
[ "$options" -gt 0 ] || fail "no option line read from --help: $help"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of $deb failed"
  exit 1
fi
echo "The package $deb is as expected"
