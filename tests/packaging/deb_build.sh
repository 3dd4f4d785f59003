#!/usr/bin/env bash
# Builds the Debian package with CPack, as the README says, and reads its control
# fields and contents: the other package tests use the .deb it leaves in OUT_DIR.
# Usage: deb_build.sh BUILD_DIR OUT_DIR APP_ID VERSION
set -euo pipefail
build=$1
out=$2
id=$3
version=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$out/light-phenomena_${version}_$arch.deb
[ -f "$deb" ] || { ls -l "$out"; fail "no $(basename "$deb")"; }
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = light-phenomena ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "Световые явления developers <maintainers@light-phenomena.invalid>" ] ||
    fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
echo "Depends: $depends"
# The font named by hand, and the libraries that dpkg-shlibdeps found in the program.
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for p in fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -qxF -- "$p" <<<"$names" || fail "Depends lacks $p"
done
# The toolkit's Wayland platform, for a Wayland desktop, is recommended.
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
# (Each output is read whole before it is searched: with pipefail, `grep -q` closing a
# pipe early would fail the writer.)
description=$(field Description)
grep -q 'Световые явления' <<<"$description" || fail "the description does not name the program"

# The contents: the files `cmake --install` puts under /usr, owned by root.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
expected=$(sort <<EOF
./usr/bin/light-phenomena
./usr/share/applications/$id.desktop
./usr/share/metainfo/$id.metainfo.xml
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/light-phenomena.1.gz
./usr/share/doc/light-phenomena/copyright
./usr/share/doc/light-phenomena/changelog.gz
EOF
)
[ "$files" = "$expected" ] ||
    fail "package contents differ:$(diff <(echo "$expected") <(echo "$files") || true)"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files owned by $owners"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
kind=$(file "$tmp/usr/bin/light-phenomena")
grep -q ', stripped' <<<"$kind" || fail "the program is not stripped: $kind"
echo "PASS: $(basename "$deb"): control fields and $(wc -l <<<"$files") files"
