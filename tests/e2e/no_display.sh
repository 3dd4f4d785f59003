#!/usr/bin/env bash
# Started where no window can open, the program says so in one line and exits with a
# non-zero status, without a crash: no signal, and no core file where one would be left.
# Usage: no_display.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$(readlink -f "$1")
err=$(mktemp)
# Each start runs in an empty directory that may take a core file of any size.
scratch=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$scratch" "$err"' EXIT

check() { # what, then the environment to run under
    local what=$1
    shift
    status=0
    (cd "$scratch" && ulimit -c unlimited &&
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" "${arguments[@]}") 2>"$err" \
        >/dev/null || status=$?
    cores=$(find "$scratch" -mindepth 1)
    [ -z "$cores" ] || fail "$what: left behind: $cores (exit status $status)"
    [ "$status" = 1 ] || fail "$what: exit status $status (expected 1)"
    lines=$(wc -l <"$err")
    [ "$lines" = 1 ] || { cat "$err" >&2; fail "$what: $lines lines on stderr"; }
    grep -q '^light-phenomena: cannot open the window' "$err" || fail "$what: $(cat "$err")"
    echo "$what: $(cat "$err")"
}
arguments=() # the program's, for the next check
check "no DISPLAY" -u DISPLAY
check "DISPLAY with no server" DISPLAY=:3999
# Wayland asked for, with no compositor there: the line names the Wayland display.
check "Wayland with no compositor" XDG_RUNTIME_DIR="$scratch" WAYLAND_DISPLAY=none \
    QT_QPA_PLATFORM=wayland DISPLAY=:3999
grep -q 'Wayland display none does not answer' "$err" || fail "Wayland: $(cat "$err")"
check "wayland-egl with no compositor" XDG_RUNTIME_DIR="$scratch" WAYLAND_DISPLAY=none \
    QT_QPA_PLATFORM=wayland-egl DISPLAY=:3999
grep -q 'Wayland display none does not answer' "$err" || fail "wayland-egl: $(cat "$err")"
for platform in wayland wayland-egl; do
    arguments=(-platform "$platform")
    check "-platform $platform with no compositor" XDG_RUNTIME_DIR="$scratch" DISPLAY=:3999
    grep -q 'Wayland display wayland-0 does not answer' "$err" ||
        fail "-platform $platform: $(cat "$err")"
done
echo "PASS (core files would go to '$(cat /proc/sys/kernel/core_pattern)', relative to the directory started in)"
