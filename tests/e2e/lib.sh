# Shared by the end-to-end tests: a private Xvfb, the program's window on it, real
# pointer clicks with xdotool, and pixels read from screenshots of the window.

set -euo pipefail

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

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # -noreset: a server left by its last client resets, and refuses connections meanwhile.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local number
    read -r -t 10 number <"$fifo" || fail "Xvfb did not start"
    rm -f "$fifo"
    export DISPLAY=":$number"
    for _ in $(seq 1 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb on $DISPLAY does not answer"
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
            [ "$(pixel "$shot" 795 470)" = "0,0,64" ] && break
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
