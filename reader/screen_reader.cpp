#include "screen_reader.h"

#include "pictures/picture_set.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QStringList>

namespace lp::screen_reader {

namespace {

// One spoken sentence: without the spaces a shown text may end in, and with a full stop
// where the text ends without a mark of its own, so that speech pauses between parts.
QString sentence(const QString& text) {
    QString s = text.trimmed();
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
    return picture.isEmpty() ? QString() : QStringLiteral("Рисунок: ") + picture;
}

// An option button to a screen reader: a radio button, selected by its press action
// through a real click, so that what a click does happens too.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (button()->isEnabled() && button()->isVisible())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A picture to a screen reader: a graphic, off screen while a picture above covers it,
// so that only the picture the pupil sees is offered as showing.
class PictureAccessible : public QAccessibleWidget {
public:
    PictureAccessible(QWidget* picture, const Coverable& coverable)
        : QAccessibleWidget(picture, QAccessible::Graphic), coverable_(coverable) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (coverable_.isCovered())
            s.offscreen = true;
        return s;
    }

private:
    const Coverable& coverable_;
};

} // namespace

QString levelButtonName(const QString& caption) {
    return QStringLiteral("Уровень: ") + caption;
}

QString answerButtonName(const QString& letter, const QString& answer) {
    return QStringLiteral("Ответ ") + letter +
           (answer.isEmpty() ? QString() : QStringLiteral(": ") + answer);
}

QString numberLabelName(const QString& caption, Mark mark) {
    const QString name = QStringLiteral("Вопрос ") + caption;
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

Narration narrate(const Scene& scene) {
    const QString picture =
        scene.seenPicture != 0 ? pictureSentence(pictureDescription(scene.seenPicture)) : QString();
    Narration told;
    if (!scene.runOver && scene.questionShown >= 1)
        told.answers = joined({scene.judgedMark,
                               QStringLiteral("Вопрос ") + scene.numberCaption +
                                   QStringLiteral(": ") + scene.questionText,
                               picture});
    if (scene.runOver)
        told.gradeButton = joined({scene.judgedMark, QStringLiteral("Тест окончен"), picture});
    if (scene.seenPicture != 0 && PictureSet::info(scene.seenPicture).role == PictureRole::Grade)
        told.okName = sentence(pictureName(scene.seenPicture)) + QLatin1Char(' ') + scene.okCaption;
    return told;
}

QAccessibleInterface* accessibleControl(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (const auto* coverable = dynamic_cast<const Coverable*>(object))
        return new PictureAccessible(widget, *coverable);
    if (auto* button = qobject_cast<QAbstractButton*>(object);
        button != nullptr && button->isCheckable())
        return new OptionAccessible(button);
    return nullptr;
}

} // namespace lp::screen_reader
