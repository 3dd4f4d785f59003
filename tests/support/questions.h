#pragma once

#include "bank/question_bank.h"

#include <vector>

namespace lp::test {

// The thirty questions, level by level, in the order they are asked.
inline std::vector<Question> allQuestions() {
    std::vector<Question> all;
    for (int level = 1; level <= 3; ++level)
        for (int n = 1; n <= 10; ++n)
            all.push_back(QuestionBank::at(level, n));
    return all;
}

} // namespace lp::test
