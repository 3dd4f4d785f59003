#!/usr/bin/env bash
# The built program under valgrind's memcheck, on a real X server: one whole run at
# level «сложный» answered right throughout, the grade 5 picture seen, then the window
# closed. Any memory error, or any block definitely lost, fails it; the toolkit's known
# reports are suppressed (tests/valgrind/toolkit.supp says why, entry by entry).
# Usage: valgrind_run.sh PROGRAM PICTURES_DIR SUPPRESSIONS SCREENSHOT_DIR
# LP_VALGRIND_EXTRA adds valgrind options, e.g. --gen-suppressions=all.
source "$(dirname "$0")/lib.sh"
program=$1
pictures=$2
suppressions=$3
shots=$4
mkdir -p "$shots"
log=$shots/valgrind.log

start_xvfb
start_program valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
    --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=40 ${LP_VALGRIND_EXTRA:-} \
    --suppressions="$suppressions" --log-file="$log" "$program"

click ok
click level_3
click start
for letter in D B A C D A B A D C; do # the keys of level 3
    click "answer_$letter"
    click enter
done
click grade

# Under valgrind the window catches up slowly: wait until the picture area shows the
# grade 5 picture (Image38) rather than the end picture or a question.
wait_for_picture "$shots" "$pictures" 38

"$(dirname "$0")/close_window.py" "$WID"
status=0
wait "$PROGRAM_PID" || status=$?
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|suppressed:' "$log" || true
[ "$status" = 0 ] || { cat "$log" >&2; fail "valgrind: exit status $status"; }
echo "PASS: a whole run to grade 5 under valgrind, no memory error, nothing definitely lost"
