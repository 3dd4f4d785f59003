#!/usr/bin/env bash
# The program's command line where no display is, answered before any window: --help
# and --version on standard output with status 0, the toolkit's own options accepted,
# and anything else not understood (an unknown option, a stray argument, an option
# without its value) rejected with one line on standard error and status 2. Then, with
# the offscreen platform named, the toolkit's options reach the toolkit and the window
# runs; and with Wayland asked for where no compositor answers, in any spelling of the
# platform's name, the one line that says so names the Wayland display.
# Usage: command_line.sh PROGRAM VERSION
set -euo pipefail
program=$(readlink -f "$1")
version=$2
scratch=$(mktemp -d)
running=() # the programs started in the background, ended on exit
cleanup() {
    local pid
    for pid in "${running[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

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
    "-reverse --version|0|^light-phenomena $version$|-"
    "--reverse --version|0|^light-phenomena $version$|-"
    "-platform offscreen -reverse --version|0|^light-phenomena $version$|-"
    "-style Fusion --version|0|^light-phenomena $version$|-"
    "-qwindowtitle other --version|0|^light-phenomena $version$|-"
    "--bogus|2|-|^light-phenomena: Unknown option 'bogus'\. \(light-phenomena --help lists the options\)$"
    "-x|2|-|^light-phenomena: Unknown option 'x'\."
    "--help --bogus|2|-|^light-phenomena: Unknown option 'bogus'\."
    "extra|2|-|^light-phenomena: Unexpected argument 'extra'\."
    "-platform|2|-|^light-phenomena: Missing value after '-platform'\."
    "-platform=wayland|2|-|^light-phenomena: Write '-platform wayland', not '-platform=wayland'\."
    "--style=Fusion --version|2|-|^light-phenomena: Write '-style Fusion', not '--style=Fusion'\."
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

# Every option the toolkit takes, accepted and left for it, all on one command line (with
# --version, which ends the program before the toolkit starts; one not accepted is named
# on standard error).
toolkit_options=()
for option in platform platformpluginpath platformtheme plugin qwindowgeometry qwindowtitle \
    qwindowicon geometry title icon display name visual session style stylesheet \
    qmljsdebugger dialogs fontengine; do
    toolkit_options+=("-$option" value)
done
toolkit_options+=(-reverse -widgetcount -nograb -dograb -sync -testability)
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "${toolkit_options[@]}" --version \
    >"$scratch/out" 2>"$scratch/err" || fail "the toolkit's options: $(cat "$scratch/err")"
grep -q "^light-phenomena $version$" "$scratch/out" || fail "the toolkit's options: $(cat "$scratch/out")"
echo "every option of the toolkit accepted"

# The toolkit's options in either spelling reach the toolkit: with the offscreen platform
# named the window opens where there is no display, and runs until it is ended (a
# rejected option would end the program at once). All started together, checked after a
# second.
window_cases=("-platform offscreen" "--platform offscreen" "-platform offscreen -reverse"
    "--platform offscreen --reverse" "-style Fusion -platform offscreen"
    "-platform offscreen -qwindowtitle other")
for i in "${!window_cases[@]}"; do
    # shellcheck disable=SC2086 # the arguments split at spaces
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" \
        "$program" ${window_cases[$i]} >/dev/null 2>"$scratch/window$i.err" &
    running[i]=$!
done
sleep 1
for i in "${!window_cases[@]}"; do
    arguments=${window_cases[$i]}
    kill -0 "${running[$i]}" 2>/dev/null ||
        { cat "$scratch/window$i.err" >&2; fail "$arguments: the program ended"; }
    kill "${running[$i]}"
    wait "${running[$i]}" 2>/dev/null || true
    echo "$arguments: the window runs"
done
running=()

# Wayland asked for where no compositor answers (WAYLAND_DISPLAY names a socket that is
# not there, in a private runtime directory): every platform name that begins with
# "wayland", in any case, as the toolkit reads them, on the command line or in
# QT_QPA_PLATFORM (the command line first), gets the line that names the Wayland display;
# anything else the X11 line.
# Environment | arguments | which line ("wayland" or "x11").
socket=no-compositor-here
runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
wayland_line="^light-phenomena: cannot open the window: Wayland display $socket does not answer$"
x11_line='^light-phenomena: cannot open the window: no display is set \(DISPLAY is empty\)$'
wayland_cases=(
    "|-platform wayland|wayland"
    "|-platform wayland-egl|wayland"
    "|--platform wayland-egl|wayland"
    "|-platform wayland-brcm|wayland"
    "|-platform Wayland-EGL|wayland"
    "QT_QPA_PLATFORM=wayland||wayland"
    "QT_QPA_PLATFORM=wayland-egl||wayland"
    "QT_QPA_PLATFORM=WAYLAND-EGL||wayland"
    "QT_QPA_PLATFORM=xcb|-platform wayland-egl|wayland"
    "QT_QPA_PLATFORM=wayland-egl|-platform xcb|x11"
    "QT_QPA_PLATFORM=xcb||x11"
)
for row in "${wayland_cases[@]}"; do
    IFS='|' read -r environment arguments line <<<"$row"
    what="${environment:+$environment }${arguments:-(no arguments)}"
    # shellcheck disable=SC2086 # the environment and the arguments split at spaces
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
        $environment "$program" $arguments >"$scratch/out" 2>"$scratch/err" && status=0 ||
        status=$?
    [ "$status" = 1 ] || { cat "$scratch/err" >&2; fail "$what: exit status $status, expected 1"; }
    [ ! -s "$scratch/out" ] || fail "$what: printed on standard output: $(cat "$scratch/out")"
    [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$what: not one line on standard error: $(cat "$scratch/err")"
    pattern=$x11_line
    [ "$line" = wayland ] && pattern=$wayland_line
    grep -Eq -- "$pattern" "$scratch/err" || fail "$what: standard error is: $(cat "$scratch/err")"
    echo "$what: $(cat "$scratch/err")"
done

echo PASS
