#!/usr/bin/env bash
# Builds the program and its tests a second time, with the CMake options given, and
# runs the fast suite on that build, all but the picture checks (they read only the
# committed pictures and icons, the same in every build). A second run only rebuilds
# what changed.
# Usage: fast_suite.sh SOURCE_DIR BUILD_DIR GENERATOR BUILD_TYPE [CMAKE_OPTION...]
set -euo pipefail
source_dir=$1
tree=$2
generator=$3
build_type=$4
shift 4

if [ ! -f "$tree/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$tree" -G "$generator" -DCMAKE_BUILD_TYPE="$build_type" "$@"
fi
cmake --build "$tree"
exec ctest --test-dir "$tree" --output-on-failure -L fast -LE pictures
