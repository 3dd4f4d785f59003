#!/usr/bin/env bash
# Builds the RPM package with CPack, as `scripts/setup.sh package` does, and checks it
# beside the Debian package that package_deb left in DEB_DIR: rpmlint finds nothing
# (with the settings in packaging/rpmlint.toml, which say why each finding they drop
# is kept); the libraries are required by soname, as rpm read them from the program,
# and no distribution's package is named; and it holds the same files as the Debian
# package, with the same modes and owners and the same bytes (the program the same
# build, by its build id: rpmbuild strips its .comment section as well).
# Usage: rpm_build.sh BUILD_DIR OUT_DIR DEB_DIR VERSION RPMLINT_CONFIG
set -euo pipefail
build=$1
out=$2
deb_dir=$3
version=$4
rpmlint_config=$5

fail() { echo "FAIL: $*" >&2; exit 1; }

debs=("$deb_dir"/light-phenomena_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "no Debian package in $deb_dir"
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G RPM -B "$out") >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack"; }
rpms=("$out"/light-phenomena-"$version"-1.*.rpm)
rpm=${rpms[0]}
[ -f "$rpm" ] || { ls -l "$out"; fail "no light-phenomena-$version-1.*.rpm"; }
echo "built $(basename "$rpm") ($(stat -c %s "$rpm") bytes)"

tag() { rpm -qp --qf "%{$1}" "$rpm"; }
[ "$(tag NAME)" = light-phenomena ] || fail "Name: $(tag NAME)"
[ "$(tag VERSION)-$(tag RELEASE)" = "$version-1" ] || fail "Version: $(tag VERSION)-$(tag RELEASE)"
[ "$(tag LICENSE)" = GPL-3.0-or-later ] || fail "License: $(tag LICENSE)"
[ "$(tag PACKAGER)" = "Световые явления developers <maintainers@light-phenomena.invalid>" ] ||
    fail "Packager: $(tag PACKAGER)"
# (Each output is read whole before it is searched: with pipefail, `grep -q` closing a
# pipe early would fail the writer.)
description=$(tag DESCRIPTION)
grep -q 'Световые явления' <<<"$description" || fail "the description does not name the program"
changelog=$(rpm -qp --changelog "$rpm")
grep -q "^\* .* - $version-1\$" <<<"$changelog" || fail "no changelog entry for $version-1: $changelog"

# rpmlint: no error and no warning.
lint=$(rpmlint -c "$rpmlint_config" "$rpm" 2>&1) && lint_status=0 || lint_status=$?
echo "$lint"
[ "$lint_status" = 0 ] || fail "rpmlint exit status $lint_status"
grep -q ' 0 errors, 0 warnings' <<<"$lint" || fail "rpmlint reports errors or warnings"

# What it requires: the face, by the capability rpm's font generator gives its files,
# and libraries by soname (libQt6Widgets.so.6()(64bit), libc.so.6(GLIBC_2.34)(64bit), the
# dynamic loader ld-linux-x86-64.so.2 for thread-local storage), besides rpm's own
# features; never a package of one distribution.
requires=$(rpm -qp --requires "$rpm")
echo "Requires: $(tr '\n' ' ' <<<"$requires")"
while read -r capability; do
    [[ "$capability" =~ ^(lib|ld-)[A-Za-z0-9_+.-]*\.so\.[0-9.]+(\([^\)]*\))*$ ]] ||
        [[ "$capability" =~ ^(rpmlib|rtld)\( ]] ||
        [ "$capability" = "font(liberationsans)" ] ||
        fail "requires '$capability', neither a soname, rpm's own nor the face"
done <<<"$requires"
names=$(sed 's/(.*//' <<<"$requires" | sort -u) # the sonames, without their versions
for soname in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libc.so.6 libstdc++.so.6; do
    grep -qxF -- "$soname" <<<"$names" || fail "Requires lacks $soname"
done
grep -qxF 'font(liberationsans)' <<<"$requires" || fail "Requires lacks the face"

# The same files as the Debian package: paths, modes and owners (folders aside: each
# package owns only its own, and the system's are named differently on each), and the
# same contents.
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $1, $2, $6}' | sort)
rpm_files=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILEUSERNAME}/%{FILEGROUPNAME} %{FILENAMES}\n]' "$rpm" |
    awk '$1 !~ /^d/' | sort)
[ "$rpm_files" = "$deb_files" ] ||
    fail "the packages' files differ (< DEB, > RPM):$(diff <(echo "$deb_files") <(echo "$rpm_files") || true)"
# The folders it owns are its own.
rpm_folders=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | awk '$1 ~ /^d/ {print $2}')
[ "$rpm_folders" = /usr/share/doc/light-phenomena ] || fail "owns the folders: $rpm_folders"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/deb" "$tmp/rpm"
dpkg-deb -x "$deb" "$tmp/deb"
(cd "$tmp/rpm" && rpm2cpio "$rpm" | cpio -id --quiet)
while read -r _ _ path; do
    [ "$path" = /usr/bin/light-phenomena ] && continue
    cmp -s "$tmp/deb$path" "$tmp/rpm$path" || fail "$path differs between the packages"
done <<<"$deb_files"
build_id() { file "$1" | grep -o 'BuildID\[[a-z0-9]*\]=[0-9a-f]*'; }
kind=$(file "$tmp/rpm/usr/bin/light-phenomena")
grep -q ', stripped' <<<"$kind" || fail "the program is not stripped: $kind"
deb_build_id=$(build_id "$tmp/deb/usr/bin/light-phenomena")
[ -n "$deb_build_id" ] || fail "the Debian package's program has no build id"
[ "$(build_id "$tmp/rpm/usr/bin/light-phenomena")" = "$deb_build_id" ] ||
    fail "the packages hold different builds of the program"
echo "PASS: $(basename "$rpm"): rpmlint clean, libraries by soname, the $(wc -l <<<"$rpm_files") files of $(basename "$deb")"
