#pragma once

#include "reader/linked_only.h"

#include "quiz/control_surface.h"

#include <QList>
#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

// Everything the window tells a screen reader, in one place: the names of the controls
// whose captions alone say too little, the pictures' names and descriptions, and the
// texts of each click of a run that the focused button carries. The window asks here
// and sets what it is given; nothing here changes what is on screen.
namespace lp::screen_reader {

// The program's own words are written to be heard at a screen reader's default
// punctuation level, which names most marks aloud ("двоеточие", "длинное тире", the
// quotation marks): they hold only full stops and commas.

// "Уровень простой"
QString levelButtonName(const QString& caption);
// "Ответ бэ, луч", or "Ответ бэ" while no question is shown
QString answerButtonName(const QString& letter, const QString& answer);
// "Вопрос 3", "Вопрос 3, верно", "Вопрос 3, неверно"
QString numberLabelName(const QString& caption, Mark mark);
// A question's or answer's text as it is spoken: the same words, with each number in a
// form the speech synthesizer reads as that number, the abbreviations after a number in
// words that agree with it, and a dash between words as the pause it stands for. Speech
// splits a decimal comma into two numbers ("8,3" is heard as "8" and "3"), spells out
// "млрд.", "км/с", "см" and "дптр" letter by letter and names the marks in them, so "8,3
// мин" is spoken "8 целых 3 десятых минуты", "9,5 млрд. км" "9 целых 5 десятых миллиарда
// километров", "1 дптр" "1 диоптрия" and "Солнце - это" "Солнце, это".
QString spokenText(const QString& shown);

// A picture's name: its role and number ("Рисунок к вопросу 4", "Ваша оценка — 5").
QString pictureName(int number);
// What picture ImageN shows, every text and datum a question needs included.
QString pictureDescription(int number);

// What the window shows once a click has been handled, as far as a screen reader is
// told of it.
struct Scene {
    int questionShown = 0;    // the question on screen, 1 to 10; 0 for none
    bool runOver = false;     // the tenth answer was judged; only «оценка» is left
    QString judgedLabelName;  // the name of the judged question's number label, or empty
    QString numberCaption;    // the caption of the shown question's number label, e.g. "3"
    QString questionText;     // Label1
    QList<Mark> marks;        // the marks of the number labels, question 1 first
    bool levelChosen = false; // one of the level buttons is selected
    int seenPicture = 0;      // the picture the pupil sees (0 for none)
    QString okCaption;        // the caption of "Ok"
};

// What the buttons the focus moves to then carry, so that each click of a run is heard
// where the focus lands, once.
struct Narration {
    // The level buttons' descriptions, level 1 first: the level's table of grades, and
    // before a level is chosen first why «начать» cannot be pressed yet.
    QList<QString> levels;
    // While a question is shown, the answer buttons' description: the previous
    // question's mark, the question and the picture seen. Spoken when the focus comes
    // to the answers, and on request ("where am I"), not as the arrows move among them.
    // "Вопрос 1, верно. Вопрос 2. Солнце, это … Рисунок. …"
    QString answers;
    // «оценка»'s description once the run is over: the end, the count of right answers,
    // the ten marks and the end picture.
    // "Тест окончен. Верных ответов 7 из 10. Вопрос 1, верно. … Рисунок. …"
    QString gradeButton;
    // "Ok"'s name while a grade is shown, the grade first: "Ваша оценка 4. Ok";
    // empty otherwise (its caption names it).
    QString okName;
    // "Ok"'s description while the title picture is seen: the title's words.
    QString okDescription;
};
Narration narrate(const Scene& scene);

// The answers' description tells the step where the focus comes to the answers, and
// again when the pupil asks the screen reader where they are ("where am I"); moving among
// them by arrow hears each answer alone. So when the focus moves from one control of
// `group` to another, the newly focused one holds back its description until the screen
// reader has spoken the focus, and has it again a second later (a screen reader speaks
// the description of a control the focus comes to, not a later change of it).
void holdBackDescriptionWithin(const QList<QWidget*>& group, QWidget* old, QWidget* now);

// A control that a picture stacked above it can cover.
class Coverable {
public:
    virtual ~Coverable() = default;
    // Whether a visible picture above covers its whole rectangle, so that the pupil
    // cannot see it even while it is visible.
    virtual bool isCovered() const = 0;
};

// The accessible interface of a control where the toolkit's own does not fit: an
// option button (a checkable button) is a radio button whose action selects it as a
// click does (so that the level buttons' handlers run), a Coverable picture is a
// graphic that shows only while nothing covers it. nullptr for other objects.
QAccessibleInterface* accessibleControl(QObject* object);

} // namespace lp::screen_reader
