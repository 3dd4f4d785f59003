# A private X server for the end-to-end tests and the start-up benchmark. Source it,
# then call xvfb_start; xvfb_stop ends the server again.

# Starts Xvfb (1280 x 1024, 24 bits) on a free display, exports DISPLAY and sets
# XVFB_PID; returns 1 with a message, and no server left running, if none comes up.
# -noreset: without it the server resets whenever its last client leaves, as the
# polling for a window does before the program has connected, and a program
# connecting during the reset could not open its window (seen on a busy machine).
xvfb_start() {
    local fifo number
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    if ! read -r -t 10 number <"$fifo"; then
        rm -f "$fifo"
        xvfb_stop
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
    for _ in $(seq 1 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    xvfb_stop
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}

# Ends the server started by xvfb_start, if any.
xvfb_stop() {
    [ -n "${XVFB_PID:-}" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
}
