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

} // namespace lp::screen_reader
