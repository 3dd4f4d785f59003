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

declare -A answer_at=([A]=188 [B]=268 [C]=348 [D]=412) # centres of A..D in the window
answers=(A C B D A B A D B C) # keys of level 2 are A C B D A B D C A B

click_at 164 428 # "Ok"
click_at 164 44  # «средний»
click_at 236 428 # «начать»
for n in $(seq 0 9); do
    click_at 364 "${answer_at[${answers[$n]}]}"
    click_at 236 428 # «ввод»
done
shoot "$shots/finished.png"

for n in $(seq 0 9); do
    x=$((40 + 72 * n + 6))
    if [ "$n" -lt 6 ]; then colour="0,128,0"; else colour="192,0,0"; fi
    expect_pixel "$shots/finished.png" "$x" 492 "$colour" "mark of question $((n + 1))"
done
expect_pixel "$shots/finished.png" 32 416 "192,0,0" "«оценка» enabled"

click_at 92 428 # «оценка»
shoot "$shots/graded.png"

# The picture area must show grade 3: of the four grade pictures, Image36 is nearest.
convert "$shots/graded.png" -crop 293x293+18+90 +repage "$shots/area.png"
best=""
best_error=999999
for n in 35 36 37 38; do
    convert "$pictures/image$n.jpg" -resize '297x297!' -crop 293x293+2+2 +repage "$shots/expected$n.png"
    error=$(compare -metric MAE "$shots/area.png" "$shots/expected$n.png" null: 2>&1 | awk '{print int($1)}' || true)
    echo "Image$n: mean error $error"
    if [ "$error" -lt "$best_error" ]; then best_error=$error; best=$n; fi
done
[ "$best" = 36 ] || fail "the picture area shows Image$best, not the grade 3 picture Image36"
for n in $(seq 0 9); do
    expect_pixel "$shots/graded.png" $((40 + 72 * n + 6)) 492 "0,0,64" "number $((n + 1)) hidden"
done
echo "PASS: whole run at level 2 with 6 right answers shows grade 3"
