#!/usr/bin/env bash
# One whole run as a pupil makes it, with real pointer clicks under Xvfb: level
# «средний», the first six questions answered right and the last four wrong. The
# screenshots must show six green and four red numbers, then grade 3.
# Usage: whole_run.sh PROGRAM PICTURES_DIR SCREENSHOT_DIR
source "$(dirname "$0")/lib.sh"
program=$1
pictures=$2
shots=$3
mkdir -p "$shots"

start_xvfb
start_program "$program"

answers=(A C B D A B A D B C) # keys of level 2 are A C B D A B D C A B

click ok
click level_2
click start
for n in $(seq 0 9); do
    click "answer_${answers[$n]}"
    click enter
done
shoot "$shots/finished.png"

expect_marks "$shots/finished.png" 6
expect_pixel "$shots/finished.png" "${point_grade_face[@]}" "192,0,0" "«оценка» enabled"

click grade
shoot "$shots/graded.png"

expect_grade_picture "$shots" "$pictures" "$shots/graded.png" 3
for n in $(seq 1 10); do
    expect_pixel "$shots/graded.png" "$(mark_x "$n")" "$mark_y" "0,0,64" "number $n hidden"
done
echo "PASS: whole run at level 2 with 6 right answers shows grade 3"
