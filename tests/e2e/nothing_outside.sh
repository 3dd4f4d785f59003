#!/usr/bin/env bash
# Nothing outside the window: a whole test under Xvfb, traced with strace, in which the
# program may read files but must create, write or change none, may open sockets only
# to the X display and, on a desktop that has one, to the session message bus (through
# which the toolkit finds the accessibility bus that screen readers listen on), and must
# start no other program. Run twice: on a desktop with a session message bus, and with
# no message bus configured at all, where nothing may be started to provide one.
# Prints every file the program read and every socket it opened.
# Usage: nothing_outside.sh PROGRAM PICTURES_DIR
source "$(dirname "$0")/lib.sh"
program=$(readlink -f "$1")
pictures=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)

start_xvfb
display_number=${DISPLAY#:}

# A fresh home, cache and runtime directory, as a pupil's desktop session has them,
# so that anything created there shows.
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/runtime" "$work/cwd" "$work/shots"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME

# Places where the toolkit, not the program, may create files, each with its reason:
# - fontconfig keeps a per-user cache of the font directories it scanned when the
#   system-wide cache is out of date ($HOME/.cache/fontconfig).
toolkit_places=("$HOME/.cache/fontconfig")

snapshot() { (cd "$work" && find home runtime cwd | sort); }

# Level «сложный» with seven right answers, to grade 4, then "Ok" for the next run.
# Traced, the program is slow: the grade picture must show before "Ok".
whole_run() {
    click ok
    click level_3
    click start
    for letter in B B A C D A B C D A; do
        click "answer_$letter"
        click enter
    done
    click grade
    wait_for_picture "$work/shots" "$pictures" 37
    click ok # the next run opens
}

# One whole test under strace, then the window closed. Returns 1 if the traced program
# did not end after its close: on a busy machine the toolkit has been seen to let a
# close pass while traced (about one run in thirty with both processors kept busy;
# never untraced, where e2e_window and e2e_window_changes test the close). The program
# is then stopped and the caller traces the run again.
traced_run() { # log
    local log=$1
    pushd "$work/cwd" >/dev/null
    # Every call on files and processes, and every call that opens, addresses or
    # accepts a socket; the traffic on the display connection itself is not traced.
    start_program strace -f -qq --seccomp-bpf -o "$log" -s 256 -e signal=none \
        -e trace=%file,%process,socket,socketpair,connect,bind,listen,accept,accept4,sendto,sendmsg,sendmmsg \
        "$program"
    popd >/dev/null
    whole_run
    "$here/close_window.py" "$WID"
    for _ in $(seq 1 100); do kill -0 "$PROGRAM_PID" 2>/dev/null || return 0; sleep 0.1; done
    local traced
    traced=$(pgrep -P "$PROGRAM_PID" || true)
    echo "the traced program still runs 10 s after its window closed: stopping it, tracing again"
    [ -z "$traced" ] || kill -KILL "$traced" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true # strace ends with it
    return 1
}

audit() { # what
    local what=$1 log=$work/strace.log
    echo "=== $what"
    local before
    before=$(snapshot)
    local attempt
    for attempt in 1 2 3; do
        traced_run "$log" && break
        [ "$attempt" = 3 ] && fail "$what: the traced program did not end after its close, three times"
    done
    local status=0
    wait "$PROGRAM_PID" || status=$?
    [ "$status" = 0 ] || fail "$what: exit status $status"
    "$here/audit_trace.py" "$log" "$display_number" "$program" "${toolkit_places[@]}" ||
        fail "$what: the program reached outside its window"
    local after
    after=$(snapshot)
    local new
    new=$(comm -13 <(echo "$before") <(echo "$after") | grep -v '^home/\.cache/fontconfig' || true)
    [ -z "$new" ] || fail "$what: new files: $new"
    rm -f "$log"
}

# A desktop session with its message bus running.
# (The bus keeps its own runtime directory, so that what it creates is not counted.)
mkdir -m 700 "$work/bus"
bus_out=$(XDG_RUNTIME_DIR=$work/bus dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_out")
E2E_PIDS+=("$(sed -n 2p <<<"$bus_out")")
# The bus's own socket: "unix:path=P,..." or "unix:abstract=N,...".
bus_socket=$(sed -E 's/^unix:(path=([^,]*)|abstract=([^,]*)).*/\2@\3/; s/^@$//; s/^([^@]+)@$/\1/' <<<"$DBUS_SESSION_BUS_ADDRESS")
LP_ALLOWED_SOCKETS=$bus_socket audit "with a session message bus ($DBUS_SESSION_BUS_ADDRESS)"

# No message bus configured: nothing may be started to provide one.
unset DBUS_SESSION_BUS_ADDRESS
audit "with no message bus configured"

echo "PASS: the program read files only, connected only to the X display and the desktop's bus, and started nothing"
