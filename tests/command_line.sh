#!/usr/bin/env bash
# The program's command line where no display is, answered before any window: --help
# and --version on standard output with status 0, and anything else not understood (an
# unknown option, a stray argument, an option without its value) rejected with one line
# on standard error and status 2. (That the toolkit's own options reach the toolkit is
# tests/e2e/command_line.sh.)
# Usage: command_line.sh PROGRAM VERSION
set -euo pipefail
program=$(readlink -f "$1")
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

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
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $arguments \
        >"$scratch/out" 2>"$scratch/err" && status=0 || status=$?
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

echo PASS
