#!/usr/bin/env bash
# Runs the start-up benchmark under a private Xvfb (a real X server), or with
# --offscreen on Qt's offscreen platform. Other arguments go to startup_bench:
#   --runs N         alternating starts of each window (the default: 20)
#   --classroom N    N windows of each kind started at once, as a class on one server
#   --clicks RUNS    the time from a click to the picture it shows painted
# Usage: bench/run.sh [--offscreen] [--runs N | --classroom N | --clicks RUNS] [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
offscreen=0
args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --offscreen) offscreen=1 ;;
    --runs | --classroom | --clicks) args+=("$1" "$2"); shift ;;
    *) build=$1 ;;
    esac
    shift
done
bench="$build/bench/startup_bench"
window="$build/bench/startup_window"
[ -x "$bench" ] && [ -x "$window" ] || { echo "build first: $bench" >&2; exit 1; }

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
if [ "$offscreen" = 1 ]; then
    QT_QPA_PLATFORM=offscreen exec "$bench" --window "$window" "${args[@]}"
fi
source "$here/../scripts/xvfb.sh"
unset QT_QPA_PLATFORM
trap xvfb_stop EXIT
xvfb_start
"$bench" --window "$window" "${args[@]}"
