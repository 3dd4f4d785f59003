#!/usr/bin/env bash
# The toolkit's standard options on the program's command line, in either spelling,
# reach the toolkit: with the offscreen platform named, the window opens where there is
# no display, and the program runs until it is ended. (What the program itself answers
# on its command line is tests/command_line.sh, in the fast suite, which also starts
# these windows, all at once, for a second; here each runs three seconds on its own.)
# Usage: command_line.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$scratch"' EXIT

start() { # arguments...: runs the program where no display is, in the background
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
        >"$scratch/out" 2>"$scratch/err" &
    PROGRAM_PID=$!
}

for arguments in "-platform offscreen" "--platform offscreen" "-platform offscreen -reverse" \
    "-style Fusion -platform offscreen" "-platform offscreen -qwindowtitle other"; do
    # shellcheck disable=SC2086
    start $arguments
    E2E_PIDS+=($PROGRAM_PID)
    sleep 3
    kill -0 "$PROGRAM_PID" 2>/dev/null || { cat "$scratch/err" >&2; fail "$arguments: the program ended"; }
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    echo "$arguments: the window runs"
done
echo PASS
