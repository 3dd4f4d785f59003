#include "quiz.h"

#include "bank/question_bank.h"
#include "base/fatal.h"
#include "base/numbering.h"

#include <algorithm>

namespace lp {

using namespace numbering;

namespace {
constexpr int kFinished = kQuestionsPerLevel + 1; // a step counter past the tenth question
} // namespace

void runtimeError(const char* what) {
    fatal("run-time error: %s", what);
}

bool Quiz::runOver() const {
    return vars_.Step1 == kFinished || vars_.Step2 == kFinished || vars_.Step3 == kFinished;
}

int Quiz::questionShown() const {
    const int step = std::max({vars_.Step1.value(), vars_.Step2.value(), vars_.Step3.value()});
    return std::min(step, kQuestionsPerLevel);
}

VariantNumber& Quiz::stepOf(int level) {
    return level == 1 ? vars_.Step1 : level == 2 ? vars_.Step2 : vars_.Step3;
}

void Quiz::addPoint(int level) {
    if (level == 1)
        vars_.Score1 = vars_.Score1 + 1;
    else if (level == 2)
        vars_.Score2 = vars_.Score2 + 1;
    else
        vars_.Score3 = checkedAdd(vars_.Score3, 1);
}

void Quiz::Form_Load() {
    for (int i = kTitlePicture + 1; i <= kPictures; ++i)
        Image(i).Visible(false);
    for (int i = 1; i <= 3; ++i)
        Frame(i).Enabled(false);
    for (int i = levelOption(1); i <= answerOption(3); ++i)
        Option(i).Enabled(false);
    Command(1).Visible(false);
    Command(2).Visible(false);
    Command(1).Enabled(false);
    Command(2).Enabled(false);
    for (int i = numberLabel(1); i <= numberLabel(kQuestionsPerLevel); ++i)
        Label(i).Visible(false);
}

void Quiz::Command3_Click() {
    Command(3).Visible(false);
    Command(1).Visible(true);
    Command(1).Enabled(false);
    Command(2).Visible(true);
    Command(2).Caption("начать");
    Frame(1).Enabled(true);
    for (int level = 1; level <= kLevels; ++level)
        Option(levelOption(level)).Enabled(true);
    for (int grade = 2; grade <= 5; ++grade)
        Image(gradePicture(grade)).Visible(false);
    vars_.Score1 = 0;
    vars_.Score2 = 0;
    vars_.Score3 = 0;
}

void Quiz::Option1_Click() {
    chooseLevel(1);
}
void Quiz::Option2_Click() {
    chooseLevel(2);
}
void Quiz::Option3_Click() {
    chooseLevel(3);
}

// Shows the level's table picture, hides the other two, enables "начать" and starts
// the counting afresh.
void Quiz::chooseLevel(int level) {
    Image(levelTablePicture(level)).Visible(true);
    for (int other = 1; other <= kLevels; ++other)
        if (other != level)
            Image(levelTablePicture(other)).Visible(false);
    Command(2).Enabled(true);
    vars_.Step1 = 0;
    vars_.Step2 = 0;
    vars_.Step3 = 0;
}

void Quiz::Command2_Click() {
    AdvanceStep();
    ShowQuestion();
    FinishRun();
    CheckAnswer();
}

// Locks the level choice, opens the answers and counts the press for the selected level.
void Quiz::AdvanceStep() {
    Frame(1).Enabled(false);
    for (int level = 1; level <= kLevels; ++level)
        Option(levelOption(level)).Enabled(false);
    Frame(2).Enabled(true);
    Frame(3).Enabled(true);
    for (int answer = 0; answer < 4; ++answer)
        Option(answerOption(answer)).Enabled(true);
    Command(2).Caption("ввод");
    for (int level = 1; level <= kLevels; ++level)
        if (Option(levelOption(level)).Value())
            stepOf(level) = stepOf(level) + 1;
}

// Puts question n of a level on screen when the level's counter is n: its number label,
// its picture (above the earlier ones), its text and its four answers.
void Quiz::ShowQuestion() {
    for (int level = 1; level <= kLevels; ++level) {
        for (int n = 1; n <= kQuestionsPerLevel; ++n) {
            if (stepOf(level) != n)
                continue;
            const Question& q = QuestionBank::at(level, n);
            Label(numberLabel(n)).Visible(true);
            Image(q.Picture).Visible(true);
            Label(kQuestionLabel).Caption(q.Text);
            for (int a = 0; a < 4; ++a)
                Label(answerLabel(a)).Caption(q.Answers[static_cast<std::size_t>(a)]);
        }
    }
}

// Ends the run when a level's counter reaches 11: no more presses, the grade button
// opens, the end picture covers the last question and the texts are emptied.
void Quiz::FinishRun() {
    for (int level = 1; level <= kLevels; ++level) {
        if (stepOf(level) != kFinished)
            continue;
        Command(2).Enabled(false);
        Command(1).Enabled(true);
        Frame(2).Enabled(false);
        Frame(3).Enabled(false);
        for (int answer = 0; answer < 4; ++answer)
            Option(answerOption(answer)).Enabled(false);
        Image(kEndPicture).Visible(true);
        Label(kQuestionLabel).Caption("");
        for (int answer = 0; answer < 4; ++answer)
            Label(answerLabel(answer)).Caption("");
    }
}

// Judges question n of a level on the press that brings its counter to n + 1: green and a
// point when the key's button is selected, red otherwise; each rule reads its Value afresh.
void Quiz::CheckAnswer() {
    for (int level = 1; level <= kLevels; ++level) {
        for (int n = 1; n <= kQuestionsPerLevel; ++n) {
            const char key = QuestionBank::at(level, n).Key;
            Control keyButton = Option(answerOption(answerOfLetter(key)));
            Control mark = Label(numberLabel(n));
            const bool judged = stepOf(level) == n + 1;
            if (judged && keyButton.Value())
                mark.BackColor(kGreen);
            if (judged && keyButton.Value())
                addPoint(level);
            if (judged && !keyButton.Value())
                mark.BackColor(kDarkRed);
        }
    }
}

void Quiz::Command1_Click() {
    for (int i = numberLabel(1); i <= numberLabel(kQuestionsPerLevel); ++i)
        Label(i).Visible(false);
    Command(1).Visible(false);
    Command(2).Visible(false);
    Command(3).Visible(true);
    for (int i = kTitlePicture + 1; i <= kPictures; ++i)
        Image(i).Visible(false);
    for (int i = numberLabel(1); i <= numberLabel(kQuestionsPerLevel); ++i)
        Label(i).BackColor(kGreyBlue);
    vars_.Step1 = 0;
    vars_.Step2 = 0;
    vars_.Step3 = 0;
    ShowGrade();
}

// Nine independent rules, three per level, with no "else" between them. The levels not
// played have score 0 and show grade 2's picture; the played level's grade picture has
// the higher number and lies above it, so it is the one seen.
void Quiz::ShowGrade() {
    const VariantNumber& s1 = vars_.Score1;
    const VariantNumber& s2 = vars_.Score2;
    const std::int16_t s3 = vars_.Score3;
    if (s1 <= 7)
        Image(gradePicture(2)).Visible(true);
    if (s1 >= 8)
        Image(gradePicture(3)).Visible(true);
    if (s2 <= 4)
        Image(gradePicture(2)).Visible(true);
    if (s2 > 4 && s2 <= 7)
        Image(gradePicture(3)).Visible(true);
    if (s2 > 7)
        Image(gradePicture(4)).Visible(true);
    if (s3 <= 3)
        Image(gradePicture(2)).Visible(true);
    if (s3 > 3 && s3 <= 6)
        Image(gradePicture(3)).Visible(true);
    if (s3 > 6 && s3 <= 8)
        Image(gradePicture(4)).Visible(true);
    if (s3 > 8)
        Image(gradePicture(5)).Visible(true);
}

} // namespace lp
