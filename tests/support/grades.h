#pragma once

// The grades a pupil is promised, written down by hand from the level tables (Image2 to
// Image4): right answers → grade, per level. The tests' own copy, not the program's.

#include "quiz/quiz.h"

namespace lp::test {

inline int expectedGrade(int level, int score) {
    switch (level) {
    case 1:
        return score <= 7 ? 2 : 3;
    case 2:
        return score <= 4 ? 2 : score <= 7 ? 3 : 4;
    default:
        return score <= 3 ? 2 : score <= 6 ? 3 : score <= 8 ? 4 : 5;
    }
}

// The score a run keeps for a level: Score1, Score2 or Score3.
inline int scoreOf(const RunVariables& vars, int level) {
    return level == 1 ? vars.Score1.value() : level == 2 ? vars.Score2.value() : vars.Score3;
}

} // namespace lp::test
