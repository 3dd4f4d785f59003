#!/usr/bin/env bash
# Debian's package checker on the built package: no error and no warning. Infos and
# pedantic notes are shown for reading but do not fail (the one left is
# binary-has-unneeded-section .comment: CPack strips with plain `strip`, which keeps the
# compiler's version note).
# Usage: deb_lintian.sh DEB_DIR
set -euo pipefail
debs=("$1"/light-phenomena_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no package in $1" >&2; exit 1; }
# lintian warns about running as root on stderr; the CI machine runs everything as root.
status=0
lintian --display-info --pedantic --fail-on error,warning "${debs[@]}" 2> >(grep -v 'running with root privileges' >&2) ||
    status=$?
if [ "$status" != 0 ]; then
    echo "FAIL: lintian reports errors or warnings (exit status $status)" >&2
    exit 1
fi
echo "PASS: lintian finds no error and no warning in $(basename "${debs[0]}")"
