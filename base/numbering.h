#pragma once

// How the window numbers the controls that stand for the test's content: the one place
// that knows it. Levels are 1 to 3, questions 1 to 10 within a level, answers A to D.
//
// The numbering is the window's, yet it lives here in base/ and not in window/: the quiz
// (which control a handler changes) and the bank (which picture a question shows) use
// it, and both sit below the window. In window/ it would make them include upwards;
// here, below all three, each includes downwards only. It holds numbers and nothing of
// the window's widgets, so base/ stays free of Qt.
namespace lp::numbering {

inline constexpr int kLevels = 3;
inline constexpr int kQuestionsPerLevel = 10;

// The command buttons: «оценка» is Command1, «начать» (then «ввод») Command2, «Ok» Command3.
inline constexpr int kGradeCommand = 1;
inline constexpr int kStepCommand = 2;
inline constexpr int kOkCommand = 3;

// The level buttons Option1 to Option3 and the level tables Image2 to Image4.
constexpr int levelOption(int level) {
    return level;
}
constexpr int levelTablePicture(int level) {
    return 1 + level;
}

// The question text is Label1; answer A to D (0 to 3) stands in Label2 to Label5, beside
// the answer buttons Option4 to Option7.
inline constexpr int kQuestionLabel = 1;
constexpr int answerLabel(int answer) {
    return 2 + answer;
}
constexpr int answerOption(int answer) {
    return 4 + answer;
}
constexpr int answerOfLetter(char letter) {
    return letter - 'A';
}

// Question n of every level is numbered by Label6 (n = 1) to Label15 (n = 10), which the
// marks colour.
constexpr int numberLabel(int question) {
    return question + 5;
}
constexpr int questionOfNumberLabel(int label) {
    return label - 5;
}

// The pictures: Image1 the title, Image2 to Image4 the level tables, Image5 to Image34
// the questions' pictures level by level, Image35 to Image38 the grades 2 to 5 and
// Image39 the end of a run.
inline constexpr int kPictures = 39;
inline constexpr int kTitlePicture = 1;
constexpr int questionPicture(int level, int question) {
    return 4 + 10 * (level - 1) + question;
}
constexpr int gradePicture(int grade) {
    return 33 + grade;
}
inline constexpr int kEndPicture = 39;

} // namespace lp::numbering
