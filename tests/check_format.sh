#!/usr/bin/env bash
# The C++ sources are in the project's format (.clang-format): clang-format would change
# nothing. To apply it: the same list of files with `clang-format -i`.
# Usage: check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
find base bank quiz pictures window program tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    sort -z | xargs -0 clang-format --dry-run --Werror
