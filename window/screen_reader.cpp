/*
 * Builds the texts a screen reader speaks for the buttons, the number labels and each step of the
 * run. Step texts join their parts as separate sentences. Each part is trimmed and ends in a mark,
 * and empty parts are left out, so an absent mark or picture leaves no stray stop or space.
 */
#include "screen_reader.h"

#include <QStringList>

namespace lp::screen_reader {

namespace {

// One spoken sentence: without the spaces a shown text may end in, and with a full stop
// where the text ends without a mark of its own, so that speech pauses between parts.
QString sentence(const QString& text) {
    QString s = text.trimmed();
    // Only the last character counts: "Тест окончен" gains a stop, while a question ending in "?"
    // or "…" is kept as it is.
    if (!s.isEmpty() && !QStringLiteral(".?!…").contains(s.back()))
        s += QLatin1Char('.');
    return s;
}

QString joined(const QStringList& parts) {
    QStringList spoken;
    for (const QString& part : parts)
        if (!part.isEmpty())
            spoken << sentence(part);
    return spoken.join(QLatin1Char(' '));
}

QString pictureSentence(const QString& picture) {
    // An empty picture name stays empty, so joined drops it instead of speaking "Рисунок:" with
    // nothing after it.
    return picture.isEmpty() ? QString() : QStringLiteral("Рисунок: ") + picture;
}

} // namespace

QString levelButtonName(const QString& caption) {
    return QStringLiteral("Уровень: ") + caption;
}

QString answerButtonName(const QString& letter, const QString& answer) {
    // The colon is added only with an answer, giving "Ответ A" while no question is shown.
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

QString questionStep(const QString& judged, const QString& number, const QString& question,
                     const QString& picture) {
    return joined({judged, QStringLiteral("Вопрос ") + number + QStringLiteral(": ") + question,
                   pictureSentence(picture)});
}

QString runOverStep(const QString& judged, const QString& picture) {
    return joined({judged, QStringLiteral("Тест окончен"), pictureSentence(picture)});
}

QString buttonAfterGrade(const QString& grade, const QString& caption) {
    // Only the grade gets a closing stop; the caption follows as it is. An empty grade leaves just
    // a leading space before the caption.
    return sentence(grade) + QLatin1Char(' ') + caption;
}

} // namespace lp::screen_reader
