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

for n in $(seq 1 10); do
    if [ "$n" -le 6 ]; then colour="0,128,0"; else colour="192,0,0"; fi
    expect_pixel "$shots/finished.png" "$(mark_x "$n")" "$mark_y" "$colour" "mark of question $n"
done
expect_pixel "$shots/finished.png" "${point_grade_face[@]}" "192,0,0" "«оценка» enabled"

click grade
shoot "$shots/graded.png"

# The picture area must show grade 3: of the four grade pictures, Image36 is nearest.
best=""
best_error=999999
for n in 35 36 37 38; do
    error=$(area_error "$shots" "$pictures" "$n" "$shots/graded.png")
    echo "Image$n: mean error $error"
    if [ "$error" -lt "$best_error" ]; then best_error=$error; best=$n; fi
done
[ "$best" = 36 ] || fail "the picture area shows Image$best, not the grade 3 picture Image36"
for n in $(seq 1 10); do
    expect_pixel "$shots/graded.png" "$(mark_x "$n")" "$mark_y" "0,0,64" "number $n hidden"
done
echo "PASS: whole run at level 2 with 6 right answers shows grade 3"
