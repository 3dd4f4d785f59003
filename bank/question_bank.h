#pragma once

#include "base/numbering.h"

#include <array>
#include <string_view>

// The thirty questions of the test: three levels ("простой", "средний", "сложный")
// of ten questions, each with four answers A to D. The table is constant and built
// into the program; questions are asked in the order of their numbers and the
// answers always stand in the order given.
namespace lp {

struct Question {
    int Level;                               // 1 to 3
    int Number;                              // 1 to 10, the position within the level
    std::string_view Text;                   // shown in Label1 (UTF-8)
    std::array<std::string_view, 4> Answers; // A to D, shown in Label2 to Label5
    char Key;                                // the right answer: 'A' to 'D'
    int Picture;                             // number of the picture control shown with it
};

class QuestionBank {
public:
    // Question `question` (1 to 10, its place in the level) of a level (1 to 3).
    static const Question& at(int level, int question);
};

} // namespace lp
