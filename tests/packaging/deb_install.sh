#!/usr/bin/env bash
# The built package on the machine itself, as a teacher installs it: `apt-get install
# ./light-phenomena_*.deb`, the installed program started from its desktop entry's
# Exec under Xvfb, its window with its title and its 32 x 32 icon read back from the X
# server, then `apt-get purge`, after which every path of the package is as it was
# before the install. Installs into the real system, so it needs root (CI runs as
# root on a disposable machine); otherwise it is skipped.
# Usage: deb_install.sh DEB_DIR APP_ID SCREENSHOT_DIR
source "$(dirname "$0")/../e2e/lib.sh"
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
debs=("$(cd "$1" && pwd)"/light-phenomena_*.deb)
deb=${debs[0]}
app_id=$2
shots=$3
pkg=light-phenomena

if [ "$(id -u)" != 0 ]; then
    echo "SKIP: installing the package into the machine needs root (run the tests as root, as CI does)"
    exit 77
fi
[ -f "$deb" ] || fail "no package in $1"
mkdir -p "$shots"

status_of() { dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true; }
apt_quiet() { # apt-get with its output kept for a failure
    local log
    log=$(mktemp)
    if ! DEBIAN_FRONTEND=noninteractive apt-get "$@" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# A copy left by an earlier, interrupted run would spoil the before/after comparison.
if [ -n "$(status_of)" ] && [ "$(status_of)" != "unknown ok not-installed" ]; then
    echo "NOTE: purging the $pkg left on this machine ($(status_of)) before the test"
    apt_quiet purge -y "$pkg" || fail "could not purge the old $pkg"
fi

# Every path the package holds (folders too), and which of them exist before it.
paths=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | grep -v '^$' | sort)
present() {
    local p
    while read -r p; do
        if [ -e "$p" ] || [ -L "$p" ]; then echo "$p"; fi
    done <<<"$paths"
}
before=$(present)
while read -r p; do
    if [ -e "$p" ] || [ -L "$p" ]; then fail "$p exists before the package is installed"; fi
done < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|')

installed_by_test=0
cleanup() {
    e2e_cleanup
    if [ "$installed_by_test" = 1 ] && [ "$(status_of)" != "unknown ok not-installed" ] &&
        [ -n "$(status_of)" ]; then
        echo "cleaning up: purging $pkg" >&2
        apt_quiet purge -y "$pkg" || true
    fi
}
trap cleanup EXIT

# Install, as the README says.
start=$SECONDS
installed_by_test=1
apt_quiet install -y --no-install-recommends "$deb" || fail "apt-get install $deb"
[ "$(status_of)" = "install ok installed" ] || fail "after apt-get install: $(status_of)"
echo "installed $(basename "$deb") with apt-get in $((SECONDS - start)) s"
listed=$(dpkg -L "$pkg" | grep -v '^/\.$' | sort)
[ "$listed" = "$paths" ] || fail "dpkg -L differs from the package:$(diff <(echo "$paths") <(echo "$listed") || true)"
while read -r p; do
    [ -e "$p" ] || fail "$p is listed by dpkg -L but missing"
done <<<"$listed"
echo "dpkg -L lists $(wc -l <<<"$listed") paths, all present"

# Start the program the way the menu does: by the Exec line of the installed entry.
desktop=/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no $desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=$(command -v "${exec_line%% *}" || true)
[ "$program" = /usr/bin/light-phenomena ] || fail "Exec=$exec_line runs '$program', not /usr/bin/light-phenomena"

start_xvfb
start_program "$program"
title=$(xdotool getwindowname "$WID")
[ "$title" = "Световые явления" ] || fail "window title is '$title'"
echo "window $WID: '$title'"
shoot "$shots/installed.png"
expect_pixel "$shots/installed.png" "${point_ok_face[@]}" "213,214,223" "the face of Ok"

# The desktop matches the window to the entry by its class.
wm_class=$(xprop -id "$WID" WM_CLASS)
wm_class_expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
grep -q "= \"$wm_class_expected\"," <<<"$wm_class" ||
    fail "WM_CLASS is $wm_class, the entry expects $wm_class_expected"

# The icon the window gives the X server: one 32 x 32 ARGB image, pixel for pixel the
# installed 32 x 32 theme icon (both are the window icon).
xprop -id "$WID" -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$shots/net_wm_icon.txt"
theme_icon=/usr/share/icons/hicolor/32x32/apps/$app_id.png
convert "$theme_icon" -depth 8 rgba:- >"$shots/theme_icon.rgba"
python3 - "$shots/net_wm_icon.txt" "$shots/theme_icon.rgba" <<'EOF' || fail "_NET_WM_ICON"
import sys
text = open(sys.argv[1]).read()
if "=" not in text:
    sys.exit(f"the window has no _NET_WM_ICON: {text.strip()}")
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
width, height = values[0], values[1]
if (width, height) != (32, 32):
    sys.exit(f"_NET_WM_ICON's first image is {width} x {height}, not 32 x 32")
pixels = values[2:2 + 32 * 32]
if len(values) != 2 + 32 * 32:
    sys.exit(f"_NET_WM_ICON holds {len(values)} values, not one 32 x 32 image")
rgba = open(sys.argv[2], "rb").read()
opaque = 0
for i, argb in enumerate(pixels):
    r, g, b, a = rgba[4 * i:4 * i + 4]
    got_a = argb >> 24
    if got_a != a or (a and (argb & 0xFFFFFF) != (r << 16 | g << 8 | b)):
        sys.exit(f"pixel {i % 32},{i // 32}: window icon {argb:08x}, theme icon "
                 f"{a:02x}{r:02x}{g:02x}{b:02x}")
    opaque += a == 255
print(f"_NET_WM_ICON: one 32 x 32 image, {opaque} opaque pixels, equal to {sys.argv[2]}")
EOF

"$e2e/close_window.py" "$WID"
for _ in $(seq 1 50); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$PROGRAM_PID" 2>/dev/null; then fail "the program still runs after its window closed"; fi
wait "$PROGRAM_PID" && exit_status=0 || exit_status=$?
[ "$exit_status" = 0 ] || fail "exit status $exit_status after closing the window"

# Remove, and nothing of the package stays: every path it held is as before the install
# (its files gone; shared folders such as /usr/share/icons/hicolor/48x48/apps still
# there when they were before).
start=$SECONDS
apt_quiet purge -y "$pkg" || fail "apt-get purge $pkg"
echo "purged with apt-get in $((SECONDS - start)) s"
status=$(status_of)
[ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] || fail "after purge: $status"
if dpkg -L "$pkg" >/dev/null 2>&1; then fail "dpkg -L still lists $pkg"; fi
after=$(present)
[ "$after" = "$before" ] ||
    fail "left after removal:$(diff <(echo "$before") <(echo "$after") || true)"
installed_by_test=0
echo "PASS: installed with apt, window and icon from the installed program, removed without leftovers"
