#pragma once

#include "quiz/control_surface.h"

#include <QString>

// What a screen reader says of the controls whose captions alone say too little. The
// pictures say what they show themselves (PictureSet::accessibleName and description).
namespace lp::screen_reader {

// "Уровень: простой"
QString levelButtonName(const QString& caption);
// "Ответ A: луч", or "Ответ A" while no question is shown
QString answerButtonName(const QString& letter, const QString& answer);
// "Вопрос 3", "Вопрос 3: верно", "Вопрос 3: неверно"
QString numberLabelName(const QString& number, Mark mark);

// What the answer buttons add to their names while a question is shown, so that the
// step is heard where the focus lands: the previous question's mark (the name of its
// number label; empty for the first question), the question and the picture seen.
// "Вопрос 1: верно. Вопрос 2: Солнце - это … Рисунок: …"
QString questionStep(const QString& judged, const QString& number, const QString& question,
                     const QString& picture);
// What «оценка» adds once the run is over: the last question's mark and the end picture.
// "Вопрос 10: неверно. Тест окончен. Рисунок: …"
QString runOverStep(const QString& judged, const QString& picture);
// "Ok" while a grade is shown, the grade first: "Ваша оценка — 4. Ok"
QString buttonAfterGrade(const QString& grade, const QString& caption);

} // namespace lp::screen_reader
