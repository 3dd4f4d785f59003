#!/usr/bin/env bash
# Sets up a Debian 12 machine for «Световые явления», builds it, and then runs it,
# tests it or benchmarks it. Safe to run again: it installs only what is missing and
# rebuilds only what changed.
#
#   scripts/setup.sh run     install, build and start the program
#   scripts/setup.sh test    install, build and run every test
#   scripts/setup.sh test SUITE   ... only one suite's tests, by their CTest label:
#                                 fast, e2e, slow, packaging, bench or pictures
#   scripts/setup.sh build   install and build only
#   scripts/setup.sh package install, build and make the Debian package in build/package/
#
# Installing needs root: run it as root, or as a user who may use sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every system package the project needs, named once.
packages=(
    # build
    cmake ninja-build g++ qt6-base-dev libgl-dev libjpeg-dev libfontconfig-dev
    # the format check of the C++ sources
    clang-format
    # the second compiler the project builds with (its own fast suite checks it)
    clang
    # the program: Qt's widgets and platform plugins, and the face that stands in for
    # the window's "MS Sans Serif"
    libqt6widgets6 libqt6gui6 fonts-liberation2
    # tests: a private X server, real pointer events, screenshots
    python3 python3-xlib xvfb xauth xdotool x11-utils imagemagick
    # tests through the accessibility bus, as a screen reader reads the window
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libglib2.0-bin
    # tests: the real screen reader, speaking Russian, heard through speech-dispatcher
    # (whose generic output module writes what it would say to a file), the Russian
    # locale's source for localedef, and espeak-ng, the synthesizer to check by ear or
    # with `espeak-ng -v ru -x` how a spoken text is read
    orca speech-dispatcher locales espeak-ng
    # the program natively on Wayland: the toolkit's Wayland platform, and a private
    # headless compositor with its screenshot tool for the tests
    qt6-wayland weston
    # tests: tracing what the program touches outside its window, beside a private
    # session message bus such as a pupil's desktop runs
    strace dbus-daemon
    # tests: memory checking, with valgrind and with a second build under the address,
    # leak and undefined-behaviour sanitizers (their runtimes for g++)
    valgrind libasan8 libubsan1
    # tests: property-based random clicks against a model, shrunk on a failure
    librapidcheck-dev
    # picture tools: rendering the SVG sources and the faces they are set in
    librsvg2-bin fontconfig fonts-paratype fonts-noto-core fonts-urw-base35
    # shipping: the Debian package's library dependencies (dpkg-shlibdeps), and the
    # checkers of the package, the desktop entry and the AppStream metadata
    dpkg-dev file lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=build
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

case "${1:-build}" in
run) exec "$build/light-phenomena" ;;
test)
    suite=()
    [ -z "${2:-}" ] || suite=(-L "^$2\$" --no-tests=error)
    exec ctest --test-dir "$build" --output-on-failure "${suite[@]}"
    ;;
build) ;;
package) cd "$build" && exec cpack -G DEB -B "$PWD/package" ;;
*) echo "usage: $0 run|test [SUITE]|build|package" >&2; exit 2 ;;
esac
