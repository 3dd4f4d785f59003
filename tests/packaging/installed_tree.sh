#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, as a teacher without a package would
# install: every file in its place, and the desktop entry and the AppStream metadata
# pass their validators.
# Usage: installed_tree.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

# Exactly these files, nothing else.
expected=$(sort <<EOF
bin/light-phenomena
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/light-phenomena.1.gz
share/doc/light-phenomena/copyright
share/doc/light-phenomena/changelog.gz
EOF
)
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
[ "$installed" = "$expected" ] ||
    fail "installed files differ from the expected ones:$(diff <(echo "$expected") <(echo "$installed") || true)"
[ -x "$prefix/bin/light-phenomena" ] || fail "bin/light-phenomena is not executable"
echo "installed: $(wc -l <<<"$installed") files"

# The desktop entry: valid, and naming the program and the icon that were installed.
desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
# Hints are advice (Education and Science are both main categories, on purpose); an
# error or a warning fails.
if grep -E ': (error|warning):' <<<"$out"; then fail "desktop-file-validate complains"; fi
[ -n "$out" ] && echo "desktop-file-validate: $out"
echo "desktop-file-validate: $id.desktop is valid"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Type)" = Application ] || fail "Type=$(key Type)"
[ "$(key 'Name\[ru\]')" = "Световые явления" ] || fail "Name[ru]=$(key 'Name\[ru\]')"
[ "$(key Name)" = "Light Phenomena" ] || fail "Name=$(key Name)"
[ -n "$(key 'Comment\[ru\]')" ] && [ -n "$(key Comment)" ] || fail "Comment or Comment[ru] is missing"
[ "$(key Categories)" = "Education;Science;Physics;Qt;" ] || fail "Categories=$(key Categories)"
[ "$(key Terminal)" = false ] || fail "Terminal=$(key Terminal)"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon), not the app id"
exec_name=$(key Exec)
[ -x "$prefix/bin/${exec_name%% *}" ] || fail "Exec=$exec_name is not the installed program"
[ "$(key StartupWMClass)" = light-phenomena ] || fail "StartupWMClass=$(key StartupWMClass)"

# The AppStream metadata: valid alone and together with the desktop entry it launches.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<binary>light-phenomena</binary>" "$metainfo" || fail "the metainfo provides no binary"

# The icons: each PNG has the size of its folder; the scalable one is the SVG drawing.
for size in 32 48 64 128 256; do
    got=$(identify -format '%w x %h' "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")
    [ "$got" = "$size x $size" ] || fail "the ${size}x$size icon is $got"
done
grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# The manual page and the changelog are gzip files a reader opens.
# (Read whole before searching: with pipefail, `grep -q` closing a pipe early would fail
# the writer.)
manual=$(zcat "$prefix/share/man/man1/light-phenomena.1.gz")
grep -q '^\.TH LIGHT-PHENOMENA 1' <<<"$manual" || fail "the manual page does not open"
changelog=$(zcat "$prefix/share/doc/light-phenomena/changelog.gz")
[[ "$changelog" == "light-phenomena ("* ]] || fail "the changelog does not open"
echo "PASS: cmake --install puts the program, its desktop entry, metadata and icons in place"
