#include "quiz.h"

#include "bank/question_bank.h"
#include "base/fatal.h"
#include "base/numbering.h"

#include <algorithm>

namespace lp {

namespace {
constexpr int kFinished = 11; // a step counter past the tenth question
} // namespace

void runtimeError(const char* what) {
    fatal("run-time error: %s", what);
}

int RunVariables::score(int level) const {
    return level == 1 ? Score1.number() : level == 2 ? Score2.number() : Score3;
}

bool Quiz::finished() const {
    return vars_.Step1 == kFinished || vars_.Step2 == kFinished || vars_.Step3 == kFinished;
}

int Quiz::questionShown() const {
    const int step = std::max({vars_.Step1.number(), vars_.Step2.number(), vars_.Step3.number()});
    return std::min(step, int(QuestionBank::QuestionsPerLevel));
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
    for (int i = 2; i <= 39; ++i)
        Image(i).Visible(false);
    for (int i = 1; i <= 3; ++i)
        Frame(i).Enabled(false);
    for (int i = 1; i <= 7; ++i)
        Option(i).Enabled(false);
    Command(1).Visible(false);
    Command(2).Visible(false);
    Command(1).Enabled(false);
    Command(2).Enabled(false);
    for (int i = 6; i <= 15; ++i)
        Label(i).Visible(false);
}

void Quiz::Command3_Click() {
    Command(3).Visible(false);
    Command(1).Visible(true);
    Command(1).Enabled(false);
    Command(2).Visible(true);
    Command(2).Caption("начать");
    Frame(1).Enabled(true);
    for (int i = 1; i <= 3; ++i)
        Option(i).Enabled(true);
    for (int i = 35; i <= 38; ++i)
        Image(i).Visible(false);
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
    Image(1 + level).Visible(true);
    for (int other = 1; other <= 3; ++other)
        if (other != level)
            Image(1 + other).Visible(false);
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
    for (int i = 1; i <= 3; ++i)
        Option(i).Enabled(false);
    Frame(2).Enabled(true);
    Frame(3).Enabled(true);
    for (int i = 4; i <= 7; ++i)
        Option(i).Enabled(true);
    Command(2).Caption("ввод");
    for (int level = 1; level <= 3; ++level)
        if (Option(level).Value())
            stepOf(level) = stepOf(level) + 1;
}

// Puts question n of a level on screen when the level's counter is n: its number label,
// its picture (above the earlier ones), its text and its four answers.
void Quiz::ShowQuestion() {
    for (int level = 1; level <= 3; ++level) {
        for (int n = 1; n <= QuestionBank::QuestionsPerLevel; ++n) {
            if (stepOf(level) != n)
                continue;
            const Question& q = QuestionBank::at(level, n);
            Label(numbering::numberLabel(n)).Visible(true);
            Image(q.Picture).Visible(true);
            Label(1).Caption(q.Text);
            for (int a = 0; a < 4; ++a)
                Label(2 + a).Caption(q.Answers[static_cast<std::size_t>(a)]);
        }
    }
}

// Ends the run when a level's counter reaches 11: no more presses, the grade button
// opens, the end picture covers the last question and the texts are emptied.
void Quiz::FinishRun() {
    for (int level = 1; level <= 3; ++level) {
        if (stepOf(level) != kFinished)
            continue;
        Command(2).Enabled(false);
        Command(1).Enabled(true);
        Frame(2).Enabled(false);
        Frame(3).Enabled(false);
        for (int i = 4; i <= 7; ++i)
            Option(i).Enabled(false);
        Image(39).Visible(true);
        for (int i = 1; i <= 5; ++i)
            Label(i).Caption("");
    }
}

// Judges question n of a level on the press that brings its counter to n + 1, from the
// key's own option button: green and a point when it is selected, red otherwise.
void Quiz::CheckAnswer() {
    for (int level = 1; level <= 3; ++level) {
        for (int n = 1; n <= QuestionBank::QuestionsPerLevel; ++n) {
            const char key = QuestionBank::at(level, n).Key;
            Control keyButton = Option(numbering::answerOption(numbering::answerOfLetter(key)));
            Control mark = Label(numbering::numberLabel(n));
            const bool judged = stepOf(level) == n + 1;
            if (judged && keyButton.Value())
                mark.BackColor(Mark::Right);
            if (judged && keyButton.Value())
                addPoint(level);
            if (judged && !keyButton.Value())
                mark.BackColor(Mark::Wrong);
        }
    }
}

void Quiz::Command1_Click() {
    for (int i = 6; i <= 15; ++i)
        Label(i).Visible(false);
    Command(1).Visible(false);
    Command(2).Visible(false);
    Command(3).Visible(true);
    for (int i = 2; i <= 39; ++i)
        Image(i).Visible(false);
    for (int i = 6; i <= 15; ++i)
        Label(i).BackColor(Mark::Unmarked);
    vars_.Step1 = 0;
    vars_.Step2 = 0;
    vars_.Step3 = 0;
    ShowGrade();
}

// Nine independent rules, three per level, with no "else" between them. The levels not
// played have score 0 and show Image35 (grade 2); the played level's grade picture has
// the higher number and lies above it, so it is the one seen.
void Quiz::ShowGrade() {
    const VariantNumber& s1 = vars_.Score1;
    const VariantNumber& s2 = vars_.Score2;
    const std::int16_t s3 = vars_.Score3;
    if (s1 <= 7)
        Image(35).Visible(true);
    if (s1 >= 8)
        Image(36).Visible(true);
    if (s2 <= 4)
        Image(35).Visible(true);
    if (s2 > 4 && s2 <= 7)
        Image(36).Visible(true);
    if (s2 > 7)
        Image(37).Visible(true);
    if (s3 <= 3)
        Image(35).Visible(true);
    if (s3 > 3 && s3 <= 6)
        Image(36).Visible(true);
    if (s3 > 6 && s3 <= 8)
        Image(37).Visible(true);
    if (s3 > 8)
        Image(38).Visible(true);
}

} // namespace lp
