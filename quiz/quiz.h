#pragma once

#include "control_surface.h"
#include "run_variables.h"

#include <cstdint>

// The quiz: the run variables and what each event of the window does to them and to
// the controls. A run goes: "Ok" (Command3) → a level button (Option1..Option3) →
// "начать" (Command2) → ten times "ввод" (Command2) → "оценка" (Command1).
namespace lp {

struct RunVariables {
    // Step counter of a level: k = 1..10 while question k is on screen, 11 once the
    // run is finished, 0 for the levels not played.
    VariantNumber Step1, Step2, Step3;
    // Right answers of the current run, per level; Score3 alone is a 16-bit integer, as the
    // window's design declares it: it starts at 0, and its points are added checked.
    VariantNumber Score1, Score2;
    std::int16_t Score3 = 0;
};

class Quiz {
public:
    explicit Quiz(ControlSurface& window) : window_(window) {}

    // The event handlers, named after their control and event.
    void Form_Load();
    void Command3_Click(); // "Ok": opens a run
    void Option1_Click();  // level "простой"
    void Option2_Click();  // level "средний"
    void Option3_Click();  // level "сложный"
    void Command2_Click(); // "начать" / "ввод"
    void Command1_Click(); // "оценка"

    const RunVariables& variables() const { return vars_; }
    // Whether the run is over: the tenth answer was judged and only "оценка" is left
    // (a level's counter stands at 11).
    bool runOver() const;
    // The question on screen: 1 to 10 while a run is answered, 10 once it is over, 0
    // before a run's first question and after its grade.
    int questionShown() const;

private:
    // The four phases of a press of Command2, always all four, in this order.
    void AdvanceStep();
    void ShowQuestion();
    void FinishRun();
    void CheckAnswer();
    // The last phase of "оценка": the grade picture the played level's score earns.
    void ShowGrade();

    void chooseLevel(int level);
    VariantNumber& stepOf(int level);
    void addPoint(int level);

    Control Frame(int n) { return {window_, Kind::Frame, n}; }
    Control Label(int n) { return {window_, Kind::Label, n}; }
    Control Image(int n) { return {window_, Kind::Image, n}; }
    Control Command(int n) { return {window_, Kind::Command, n}; }
    Control Option(int n) { return {window_, Kind::Option, n}; }

    ControlSurface& window_;
    RunVariables vars_;
};

} // namespace lp
