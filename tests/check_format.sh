#!/usr/bin/env bash
# The C++ sources are in the project's format (.clang-format): clang-format would change
# nothing. Every C++ file of the project, in whatever folder: the files git knows of, or
# outside a git checkout every one but those of build trees. To apply it: the same list
# of files with `clang-format -i`.
# Usage: check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'
else
    find . \( -name '.git' -o -name 'build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 -r clang-format --dry-run --Werror
