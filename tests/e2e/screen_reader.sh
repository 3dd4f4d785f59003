#!/usr/bin/env bash
# The program under Xvfb with a D-Bus session and the accessibility bus, read by
# screen_reader.py as a screen reader would.
# Usage: screen_reader.sh PROGRAM
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${LP_IN_DBUS_SESSION:-}" ]; then
    LP_IN_DBUS_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=$1

start_xvfb
start_accessibility_bus
start_program "$program"
# The keyboard focus in the window, as a desktop's window manager gives a new window.
xdotool windowfocus --sync "$WID"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py"
