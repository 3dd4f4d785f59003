#include "screen_reader.h"

namespace lp::screen_reader {

QString levelButtonName(const QString& caption) {
    return QStringLiteral("Уровень: ") + caption;
}

QString answerButtonName(const QString& letter, const QString& answer) {
    return QStringLiteral("Ответ ") + letter +
           (answer.isEmpty() ? QString() : QStringLiteral(": ") + answer);
}

QString numberLabelName(const QString& number, Mark mark) {
    const QString name = QStringLiteral("Вопрос ") + number;
    switch (mark) {
    case Mark::Right:
        return name + QStringLiteral(": верно");
    case Mark::Wrong:
        return name + QStringLiteral(": неверно");
    case Mark::Unmarked:
        break;
    }
    return name;
}

} // namespace lp::screen_reader
