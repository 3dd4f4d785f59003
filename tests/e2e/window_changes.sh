#!/usr/bin/env bash
# The built program under Xvfb, in the middle of a run: its window resized larger,
# smaller and to the whole screen, unmapped and mapped again (what a window manager
# does to minimise and restore), then back at its size. It must look exactly as
# before, go on with the run, and, closed while a question is on screen, end at once
# with status 0 and no core file.
# Usage: window_changes.sh PROGRAM SCREENSHOT_DIR
source "$(dirname "$0")/lib.sh"
program=$(readlink -f "$1")
shots=$(mkdir -p "$2" && cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"

start_xvfb
# A crash would leave its core file here.
scratch=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$scratch"' EXIT
cd "$scratch"
ulimit -c unlimited
start_program "$program"

size_is() { # width height
    local info
    info=$(xwininfo -id "$WID")
    [ "$(awk '/Width:/ {print $2}' <<<"$info")x$(awk '/Height:/ {print $2}' <<<"$info")" = "$1x$2" ]
}
map_state() { xwininfo -id "$WID" | awk '/Map State:/ {print $3}'; }
wait_for() { # what, then a command that must come true
    local what=$1
    shift
    for _ in $(seq 1 50); do "$@" && return 0; sleep 0.1; done
    fail "$what"
}

# Level «средний», question 1 answered A (its key), question 2 on screen.
click ok
click level_2
click start
click answer_A
click enter
shoot "$shots/before.png"
expect_pixel "$shots/before.png" "$(mark_x 1)" "$mark_y" "0,128,0" "question 1 marked green"
expect_pixel "$shots/before.png" "$(mark_x 2)" "$mark_y" "213,214,223" "question 2 not marked yet"
expect_pixel "$shots/before.png" "${point_start_face[@]}" "0,128,0" "the face of ввод"

xdotool windowsize "$WID" 1200 900
wait_for "the window did not grow to 1200x900" size_is 1200 900
sleep 0.3
shoot "$shots/larger.png"
expect_pixel "$shots/larger.png" "$(mark_x 1)" "$mark_y" "0,128,0" "larger: question 1 still green, in its place"
expect_pixel "$shots/larger.png" "${point_start_face[@]}" "0,128,0" "larger: ввод in its place"
expect_pixel "$shots/larger.png" 1100 800 "0,0,64" "larger: the new space is background"

xdotool windowsize "$WID" 300 200
wait_for "the window did not shrink to 300x200" size_is 300 200
xdotool windowsize "$WID" 100% 100%
wait_for "the window did not fill the screen" size_is 1280 1024

xdotool windowunmap "$WID"
wait_for "the window was not unmapped" test "$(map_state)" = IsUnMapped
xdotool windowmap "$WID"
wait_for "the window was not mapped again" test "$(map_state)" = IsViewable
# With no window manager to do it, give the keyboard focus back as one does on restore
# (the focused button shows its dotted rectangle only in the active window).
xdotool windowfocus "$WID"

xdotool windowsize "$WID" 800 539
wait_for "the window did not come back to 800x539" size_is 800 539
sleep 0.3
shoot "$shots/after.png"
differing=$(compare -metric AE "$shots/before.png" "$shots/after.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "after the changes $differing pixels differ from before"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"

# The run goes on: question 2 (key C) answered C.
click answer_C
click enter
shoot "$shots/went-on.png"
expect_pixel "$shots/went-on.png" "$(mark_x 2)" "$mark_y" "0,128,0" "question 2 marked green after the changes"

# Closed mid-run, with question 3 on screen.
"$here/close_window.py" "$WID"
for _ in $(seq 1 50); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$PROGRAM_PID" 2>/dev/null; then fail "the program still runs after its window closed mid-run"; fi
status=0
wait "$PROGRAM_PID" || status=$?
[ "$status" = 0 ] || fail "exit status $status after closing the window mid-run"
cores=$(find "$scratch" -name 'core*')
[ -z "$cores" ] || fail "a core file was left: $cores"
echo "PASS: resized, unmapped and mapped mid-run without a change, went on, closed with status 0"
