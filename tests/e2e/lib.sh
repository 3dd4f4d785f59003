# Shared by the end-to-end tests: a private Xvfb, the program's window on it, real
# pointer clicks with xdotool on the places named in points.sh, and pixels read from
# screenshots of the window.

set -euo pipefail
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e_dir/../../scripts/xvfb.sh"
source "$e2e_dir/points.sh"

E2E_PIDS=()
e2e_cleanup() { # the program first, the X server last
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[$i]}" 2>/dev/null || true
        wait "${E2E_PIDS[$i]}" 2>/dev/null || true
    done
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A private Xvfb on a free display, with DISPLAY exported; stopped with the rest.
start_xvfb() {
    xvfb_start || fail "no private X server"
    E2E_PIDS+=("$XVFB_PID")
}

# Starts the program and sets WID to its window.
start_program() {
    "$@" &
    PROGRAM_PID=$!
    E2E_PIDS+=($PROGRAM_PID)
    WID=""
    # Up to 30 seconds: a build under sanitizers or valgrind starts slowly.
    for _ in $(seq 1 300); do
        WID=$(xdotool search --onlyvisible --name '^Световые явления$' 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] && break
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before its window appeared"
        sleep 0.1
    done
    [ -n "$WID" ] || fail "the window did not appear"
    # Clicks must wait for the first paint: until then the window may not take them.
    local shot
    shot=$(mktemp --suffix=.png)
    for _ in $(seq 1 100); do
        import -window "$WID" "$shot" 2>/dev/null &&
            [ "$(pixel "$shot" "${point_background[@]}")" = "0,0,64" ] && break
        sleep 0.1
    done
    rm -f "$shot"
    sleep ${E2E_SETTLE:-0.1}
}

# A left click at x, y of the window's client area, as a pupil's pointer would.
click_at() {
    xdotool mousemove --window "$WID" "$1" "$2" click 1
    sleep 0.15
}

# A left click on one of the places named in points.sh: `click ok`, `click answer_B`.
click() {
    local -n point="point_$1"
    click_at "${point[@]}"
}

shoot() { import -window "$WID" "$1"; }

# The colour of one pixel of a screenshot as "r,g,b".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Expects a pixel of the window to have a colour. The window repaints after each click
# is handled, so the screenshot (kept in `file`) is taken again until the colour shows
# or five seconds have passed.
expect_pixel() { # file x y "r,g,b" what
    local got
    for _ in $(seq 1 50); do
        got=$(pixel "$1" "$2" "$3")
        [ "$got" = "$4" ] && return 0
        sleep 0.1
        shoot "$1"
    done
    fail "$5: pixel ($2,$3) is $got, expected $4"
}

# How far the picture area of the window is from picture N, as ImageMagick's mean
# absolute error (0 to 65535); a few hundred when it shows that picture. Reads the
# screenshot given, or takes one.
area_error() { # shots_dir pictures_dir n [screenshot]
    local shot=${4:-$1/now.png}
    [ $# -gt 3 ] || shoot "$shot"
    convert "$2/image$3.jpg" -resize '297x297!' -crop 293x293+2+2 +repage "$1/expected$3.png"
    convert "$shot" -crop "$picture_area" +repage "$1/area.png"
    compare -metric MAE "$1/area.png" "$1/expected$3.png" null: 2>&1 | awk '{print int($1)}' || true
}

# Waits (up to 30 s) until the picture area shows picture N; a slowed program (under
# valgrind or strace) catches up with its clicks meanwhile. The optional command runs
# every 5 s while waiting. Fails if the picture does not come.
wait_for_picture() { # shots_dir pictures_dir n [command...]
    local shots=$1 pictures=$2 n=$3 error
    shift 3
    for i in $(seq 1 60); do
        error=$(area_error "$shots" "$pictures" "$n")
        [ "$error" -lt 3000 ] && { echo "the picture area shows Image$n (mean error $error)"; return 0; }
        if [ $# -gt 0 ] && [ $((i % 10)) = 0 ]; then
            echo "still waiting for Image$n (mean error $error): $*"
            "$@"
        fi
        sleep 0.5
    done
    fail "the picture area does not show Image$n (mean error $error)"
}

# Inside a private D-Bus session (re-run the script under dbus-run-session first): the
# accessibility bus started and turned on, as a screen reader turns it on, and the
# toolkit told to use it.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    sleep 0.5
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' \
        >/dev/null 2>&1 || true
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# A finished run's marks in a screenshot: questions 1 to RIGHT green, the rest red.
expect_marks() { # file right
    local n colour
    for n in $(seq 1 10); do
        if [ "$n" -le "$2" ]; then colour="0,128,0"; else colour="192,0,0"; fi
        expect_pixel "$1" "$(mark_x "$n")" "$mark_y" "$colour" "mark of question $n"
    done
}

# The picture area of a screenshot shows grade G's picture: of the four grade
# pictures (Image35 to Image38), that one is nearest.
expect_grade_picture() { # shots_dir pictures_dir file grade
    local n error best="" best_error=999999
    for n in 35 36 37 38; do
        error=$(area_error "$1" "$2" "$n" "$3")
        echo "Image$n: mean error $error"
        if [ "$error" -lt "$best_error" ]; then best_error=$error; best=$n; fi
    done
    [ "$best" = $((33 + $4)) ] ||
        fail "the picture area shows Image$best, not the grade $4 picture Image$((33 + $4))"
}
