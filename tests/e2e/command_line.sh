#!/usr/bin/env bash
# The program's command line, where no display is: --help and --version answered on
# standard output with status 0, anything else not understood rejected with one line on
# standard error and status 2, and the toolkit's standard options passed on to it (the
# offscreen platform, named on the command line, runs the window without a display).
# Usage: command_line.sh PROGRAM VERSION
source "$(dirname "$0")/lib.sh"
program=$(readlink -f "$1")
version=$2
scratch=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$scratch"' EXIT

start() { # arguments...: runs the program where no display is, in the background
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
        >"$scratch/out" 2>"$scratch/err" &
    PROGRAM_PID=$!
}

# Arguments | exit status | standard output (a line it must hold) | standard error (its
# one line), each pattern a grep -E pattern; "-" for nothing at all.
cases=(
    "--help|0|^Usage: .*light-phenomena \[options\]$|-"
    "-h|0|^  -h, --help +Displays this help|-"
    "--help|0|-platform NAME|-"
    "--help|0|^  -v, --version +Displays version|-"
    "-help|0|^Usage: .*light-phenomena|-"
    "--version|0|^light-phenomena $version$|-"
    "-v|0|^light-phenomena $version$|-"
    "-platform offscreen --version|0|^light-phenomena $version$|-"
    "--bogus|2|-|^light-phenomena: Unknown option 'bogus'\. \(light-phenomena --help lists the options\)$"
    "-x|2|-|^light-phenomena: Unknown option 'x'\."
    "--help --bogus|2|-|^light-phenomena: Unknown option 'bogus'\."
    "extra|2|-|^light-phenomena: Unexpected argument 'extra'\."
    "-platform|2|-|^light-phenomena: Missing value after '-platform'\."
)
for row in "${cases[@]}"; do
    IFS='|' read -r arguments expected out_pattern err_pattern <<<"$row"
    # shellcheck disable=SC2086 # the arguments split at spaces
    start $arguments
    wait "$PROGRAM_PID" && status=0 || status=$?
    [ "$status" = "$expected" ] || { cat "$scratch/err" >&2; fail "$arguments: exit status $status, expected $expected"; }
    if [ "$out_pattern" = - ]; then
        [ ! -s "$scratch/out" ] || fail "$arguments: printed on standard output: $(cat "$scratch/out")"
    else
        grep -Eq -- "$out_pattern" "$scratch/out" || fail "$arguments: no line /$out_pattern/ in: $(cat "$scratch/out")"
    fi
    if [ "$err_pattern" = - ]; then
        [ ! -s "$scratch/err" ] || fail "$arguments: printed on standard error: $(cat "$scratch/err")"
    else
        [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$arguments: not one line on standard error: $(cat "$scratch/err")"
        grep -Eq -- "$err_pattern" "$scratch/err" || fail "$arguments: standard error is: $(cat "$scratch/err")"
    fi
    echo "$arguments: status $status"
done

# The toolkit's own options, in either spelling, reach the toolkit: with the offscreen
# platform named, the window opens where there is no display, and the program runs
# until it is ended.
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
