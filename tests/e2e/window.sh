#!/usr/bin/env bash
# The built program under a real X server: its window's title, client size and place,
# and a real click on "Ok" that shows "начать" and "оценка".
# Usage: window.sh PROGRAM SCREENSHOT_DIR
source "$(dirname "$0")/lib.sh"
program=$1
shots=$2
mkdir -p "$shots"

start_xvfb
start_program "$program"

title=$(xdotool getwindowname "$WID")
[ "$title" = "Световые явления" ] || fail "window title is '$title'"
geometry=$(xwininfo -id "$WID")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width" = 800 ] && [ "$height" = 539 ] || fail "client area is ${width}x$height"
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
# Centred on the 1280 x 1024 screen (there is no window manager to add a frame).
[ $(( (x - 240) * (x - 240) )) -le 4 ] && [ $(( (y - 242) * (y - 242) )) -le 4 ] ||
    fail "window at $x,$y, not centred"

shoot "$shots/start.png"
expect_pixel "$shots/start.png" "${point_background[@]}" "0,0,64" "window background"
expect_pixel "$shots/start.png" "${point_ok_face[@]}" "213,214,223" "the face of Ok"

click ok
shoot "$shots/after-ok.png"
expect_pixel "$shots/after-ok.png" "${point_grade_face[@]}" "192,0,0" "the face of оценка"
expect_pixel "$shots/after-ok.png" "${point_start_face[@]}" "0,128,0" "the face of начать"
expect_pixel "$shots/after-ok.png" "${point_ok[@]}" "0,0,64" "the gap where Ok stood"

# Closing the window ends the program at once with status 0.
"$(dirname "$0")/close_window.py" "$WID"
for _ in $(seq 1 50); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$PROGRAM_PID" 2>/dev/null; then fail "the program still runs after its window closed"; fi
wait "$PROGRAM_PID" && status=0 || status=$?
[ "$status" = 0 ] || fail "exit status $status after closing the window"
echo "PASS: window, Ok click and close under Xvfb ($DISPLAY)"
