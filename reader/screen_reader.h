#pragma once

#ifndef LP_LINKS_lp_reader
#error "reader/ stands above this library: only what links lp_reader includes its headers"
#endif

#include "quiz/control_surface.h"

#include <QString>

class QAccessibleInterface;
class QObject;

// Everything the window tells a screen reader, in one place: the names of the controls
// whose captions alone say too little, the pictures' names and descriptions, and the
// texts of each click of a run that the focused button carries. The window asks here
// and sets what it is given; nothing here changes what is on screen.
namespace lp::screen_reader {

// "Уровень: простой"
QString levelButtonName(const QString& caption);
// "Ответ A: луч", or "Ответ A" while no question is shown
QString answerButtonName(const QString& letter, const QString& answer);
// "Вопрос 3", "Вопрос 3: верно", "Вопрос 3: неверно"
QString numberLabelName(const QString& caption, Mark mark);

// A picture's name: its role and number ("Рисунок к вопросу 4", "Ваша оценка — 5").
QString pictureName(int number);
// What picture ImageN shows, every text and datum a question needs included.
QString pictureDescription(int number);

// What the window shows once a click has been handled, as far as a screen reader is
// told of it.
struct Scene {
    int questionShown = 0; // the question on screen, 1 to 10; 0 for none
    bool runOver = false;  // the tenth answer was judged; only «оценка» is left
    QString judgedMark;    // the name of the judged question's number label, or empty
    QString numberCaption; // the caption of the shown question's number label, e.g. "3"
    QString questionText;  // Label1
    int seenPicture = 0;   // the picture the pupil sees (0 for none)
    QString okCaption;     // the caption of "Ok"
};

// What the buttons the focus moves to then carry, so that each click of a run is heard
// where the focus lands.
struct Narration {
    // The answer buttons' description while a question is shown: the previous
    // question's mark, the question and the picture seen.
    // "Вопрос 1: верно. Вопрос 2: Солнце - это … Рисунок: …"
    QString answers;
    // «оценка»'s description once the run is over: the last mark and the end picture.
    // "Вопрос 10: неверно. Тест окончен. Рисунок: …"
    QString gradeButton;
    // "Ok"'s name while a grade is shown, the grade first: "Ваша оценка — 4. Ok";
    // empty otherwise (its caption names it).
    QString okName;
};
Narration narrate(const Scene& scene);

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
