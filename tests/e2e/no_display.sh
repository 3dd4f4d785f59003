#!/usr/bin/env bash
# Started where no window can open, the program says so in one line and exits with a
# non-zero status, without a crash.
# Usage: no_display.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1
err=$(mktemp)

check() { # what, then the environment to run under
    local what=$1
    shift
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$err" >/dev/null || status=$?
    [ "$status" = 1 ] || fail "$what: exit status $status (expected 1)"
    lines=$(wc -l <"$err")
    [ "$lines" = 1 ] || { cat "$err" >&2; fail "$what: $lines lines on stderr"; }
    grep -q '^light-phenomena: cannot open the window' "$err" || fail "$what: $(cat "$err")"
    echo "$what: $(cat "$err")"
}
check "no DISPLAY" -u DISPLAY
check "DISPLAY with no server" DISPLAY=:3999
rm -f "$err"
echo "PASS"
