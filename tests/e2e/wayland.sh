#!/usr/bin/env bash
# The built program natively on the Wayland platform, under a private headless weston
# (its desktop shell, drawn in software) with no X display: what the desktop is told
# (title and app id, which names the menu entry and icon), then a whole run played
# through the accessibility bus as a screen reader's user plays it (level «средний»,
# six answers right and four wrong), checked through the bus and in weston's
# screenshots as whole_run.sh checks them under X11: six green and four red numbers,
# then grade 3.
# Usage: wayland.sh PROGRAM PICTURES_DIR SCREENSHOT_DIR
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${LP_IN_DBUS_SESSION:-}" ]; then
    LP_IN_DBUS_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
program=$1
pictures=$2
shots=$(mkdir -p "$3" && cd "$3" && pwd)

# weston's socket, and the screenshots it takes, in private folders.
export XDG_RUNTIME_DIR=$(mktemp -d)
scratch=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$XDG_RUNTIME_DIR" "$scratch"' EXIT
unset DISPLAY
export WAYLAND_DISPLAY=light-phenomena-test
# --debug offers the screenshot protocol to weston-screenshooter.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --shell=desktop-shell.so --no-config --idle-time=0 --debug \
    --socket="$WAYLAND_DISPLAY" >"$shots/weston.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$shots/weston.log" >&2; fail "weston did not start"; }

# The whole screen as weston shows it.
screen_shot() { # file
    rm -f "$scratch"/*.png
    (cd "$scratch" && weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$scratch"/*.png "$1"
}
# Where the window's client area is on the screen: the bounds of its background colour
# (it reaches all four edges of the client area). The desktop, not the window, places it.
client_area() { # screenshot
    convert "$1" -alpha off -fill black +opaque "rgb(0,0,64)" -fill white -opaque "rgb(0,0,64)" \
        -format "%@" info: 2>/dev/null
}
# The client area alone, as lib.sh's checks read a screenshot of the window under X11.
shoot() { # file
    screen_shot "$scratch/screen.png"
    convert "$scratch/screen.png" -crop "$AREA" +repage "$1"
}

start_accessibility_bus
# Every request the program makes of the compositor, in the log.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$shots/program.log" &
PROGRAM_PID=$!
E2E_PIDS+=($PROGRAM_PID)
# Up to 30 seconds for the window's first complete paint: its client area shown whole.
AREA=""
for _ in $(seq 1 60); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before its window appeared"
    screen_shot "$shots/desktop.png"
    AREA=$(client_area "$shots/desktop.png")
    [[ "$AREA" == 800x539+* ]] && break
    sleep 0.5
done
[[ "$AREA" == 800x539+* ]] || fail "no 800 x 539 window on the screen (found $AREA)"
echo "the window's client area on the screen: $AREA"

# What the desktop is told: the title its decoration and task list show, and the app
# id by which it finds the menu entry and the icon.
log=$(cat "$shots/program.log")
grep -qF 'xdg_toplevel@' <<<"$log" || fail "the window is not a Wayland toplevel"
grep -qF 'set_title("Световые явления")' <<<"$log" || fail "the title is not given to the desktop"
grep -qF "set_app_id(\"invalid.light_phenomena.quiz\")" <<<"$log" ||
    fail "the app id is not given to the desktop"

shoot "$shots/start.png"
expect_pixel "$shots/start.png" "${point_ok_face[@]}" "213,214,223" "the face of Ok"

/usr/bin/python3 "$here/wayland_run.py" answer
shoot "$shots/finished.png"
expect_marks "$shots/finished.png" 6
expect_pixel "$shots/finished.png" "${point_grade_face[@]}" "192,0,0" "«оценка» enabled"

/usr/bin/python3 "$here/wayland_run.py" grade
shoot "$shots/graded.png"
expect_grade_picture "$shots" "$pictures" "$shots/graded.png" 3
echo "PASS: a whole run on the Wayland platform at level 2 with 6 right answers shows grade 3"
