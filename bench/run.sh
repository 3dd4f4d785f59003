#!/usr/bin/env bash
# Runs the start-up benchmark under a private Xvfb (a real X server), or with
# --offscreen on Qt's offscreen platform. Other arguments go to startup_bench,
# e.g. --runs 40.
# Usage: bench/run.sh [--offscreen] [--runs N] [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
offscreen=0
args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --offscreen) offscreen=1 ;;
    --runs) args+=(--runs "$2"); shift ;;
    *) build=$1 ;;
    esac
    shift
done
bench="$build/bench/startup_bench"
window="$build/bench/startup_window"
[ -x "$bench" ] && [ -x "$window" ] || { echo "build first: $bench" >&2; exit 1; }

if [ "$offscreen" = 1 ]; then
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    QT_QPA_PLATFORM=offscreen exec "$bench" --window "$window" "${args[@]}"
fi
source "$here/../scripts/xvfb.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
unset QT_QPA_PLATFORM
trap xvfb_stop EXIT
xvfb_start
"$bench" --window "$window" "${args[@]}"
