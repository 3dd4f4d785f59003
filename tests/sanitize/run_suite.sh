#!/usr/bin/env bash
# Builds the program and every test a second time with AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer (LP_SANITIZE=ON) and runs the whole test suite on
# that build, all but its packaging tests and picture checks. A second run only rebuilds what changed.
# Usage: run_suite.sh SOURCE_DIR SANITIZE_BUILD_DIR GENERATOR BUILD_TYPE
set -euo pipefail
source_dir=$1
tree=$2
generator=$3
build_type=$4

if [ ! -f "$tree/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$tree" -G "$generator" -DCMAKE_BUILD_TYPE="$build_type" \
        -DLP_SANITIZE=ON
fi
cmake --build "$tree"
# The sanitizers' options are set per test in that tree (tests/CMakeLists.txt). The
# packaging tests stay out: they check the package's files, not the program's memory,
# and run as root they would install the sanitized build into this machine. So do the
# picture checks, which read the committed pictures and run none of the program's code.
exec ctest --test-dir "$tree" --output-on-failure -LE 'packaging|pictures'
