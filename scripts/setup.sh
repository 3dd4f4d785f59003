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
#   scripts/setup.sh package install, build and make the Debian and the RPM package in
#                            build/package/
#
# Installing needs root: run it as root, or as a user who may use sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every system package the project needs, named once, in the list of the first verb
# that needs it: `run` and `build` install the first list, `package` the first and the
# last, `test` all three.
build_packages=(
    # the compiler, CMake and Ninja, Qt's development packages (they bring Qt's
    # libraries, its platform and image format plugins and the OpenGL headers its CMake
    # package wants), and fontconfig
    cmake ninja-build g++ qt6-base-dev libfontconfig-dev
    # the face that stands in for the window's "MS Sans Serif"
    fonts-liberation2
)
test_packages=(
    # the format check of the C++ sources
    clang-format
    # the second compiler the project builds with (its own fast suite checks it)
    clang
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
)
package_packages=(
    # the Debian package's library dependencies (dpkg-shlibdeps, which CPack finds the
    # program's libraries for with `file`), and rpmbuild for the RPM package, whose
    # dependencies rpm finds itself
    dpkg-dev file rpm
    # the checkers of the packages, the desktop entry and the AppStream metadata
    lintian rpmlint desktop-file-utils appstream
)

verb=${1:-build}
case "$verb" in
run | build) packages=("${build_packages[@]}") ;;
package) packages=("${build_packages[@]}" "${package_packages[@]}") ;;
# (The packaging suite builds and checks both packages.)
test) packages=("${build_packages[@]}" "${test_packages[@]}" "${package_packages[@]}") ;;
*) echo "usage: $0 run|test [SUITE]|build|package" >&2; exit 2 ;;
esac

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

# One build tree for every verb. A new tree is configured without the tests (they need
# RapidCheck and Python, which only `test` installs); `test` switches them on in the
# same tree, which then builds only the tests, as the program's own files are
# configured alike either way. Once on, the tests stay on.
build=build
if [ ! -f "$build/build.ninja" ]; then
    testing=OFF
    [ "$verb" != test ] || testing=ON
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing
elif [ "$verb" = test ] && ! grep -qx 'BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt"; then
    cmake "$build" -DBUILD_TESTING=ON
fi
cmake --build "$build"

case "$verb" in
run) exec "$build/light-phenomena" ;;
test)
    suite=()
    [ -z "${2:-}" ] || suite=(-L "^$2\$" --no-tests=error)
    exec ctest --test-dir "$build" --output-on-failure "${suite[@]}"
    ;;
build) ;;
package) cd "$build" && exec cpack -G "DEB;RPM" -B "$PWD/package" ;;
esac
