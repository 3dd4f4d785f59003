#include "screen_reader.h"

#include "base/numbering.h"
#include "pictures/picture_set.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QHash>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <array>
#include <iterator>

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

    // Not labelled by its frame: a screen reader names the frame when the focus comes
    // into it; told as the button's label it is said again at every arrow among the
    // buttons, since the screen reader cannot tell that they share the frame.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        QAccessibleInterface* frame =
            QAccessible::queryAccessibleInterface(widget()->parentWidget());
        all.removeIf([frame](const auto& relation) {
            return relation.second == QAccessible::Label && relation.first == frame;
        });
        return all;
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

// An answer letter as a Russian speaker names it: "а", "бэ", "цэ", "дэ".
QString letterName(const QString& letter) {
    static const QHash<QString, QString> names{{QStringLiteral("A"), QStringLiteral("а")},
                                               {QStringLiteral("B"), QStringLiteral("бэ")},
                                               {QStringLiteral("C"), QStringLiteral("цэ")},
                                               {QStringLiteral("D"), QStringLiteral("дэ")}};
    return names.value(letter, letter);
}

} // namespace

QString levelButtonName(const QString& caption) {
    return QStringLiteral("Уровень ") + caption;
}

QString answerButtonName(const QString& letter, const QString& answer) {
    return QStringLiteral("Ответ ") + letterName(letter) +
           (answer.isEmpty() ? QString() : QStringLiteral(", ") + spokenText(answer));
}

QString numberLabelName(const QString& caption, Mark mark) {
    const QString name = QStringLiteral("Вопрос ") + caption;
    switch (mark) {
    case Mark::Right:
        return name + QStringLiteral(", верно");
    case Mark::Wrong:
        return name + QStringLiteral(", неверно");
    case Mark::Unmarked:
        break;
    }
    return name;
}

QString spokenText(const QString& shown) {
    // Russian words agree with the number before them by its last digits: 1 and 21 take
    // one form, 2 to 4 and 22 to 24 a second, the rest (11 to 14 too) a third. After a
    // decimal fraction a word takes the second form ("8 целых 3 десятых минуты").
    enum Agreement { One, Few, Many };
    const auto agreementOf = [](const QString& digits) {
        const int last2 = digits.right(2).toInt();
        if (last2 % 10 == 1 && last2 != 11)
            return One;
        if (last2 % 10 >= 2 && last2 % 10 <= 4 && (last2 < 12 || last2 > 14))
            return Few;
        return Many;
    };
    // The abbreviations the questions write after a number, and their words after one, a
    // few and many. A word after one of them takes the third form ("95 миллиардов
    // километров"). "км/с" before "км", which begins it.
    struct Unit {
        const char* shown;
        std::array<const char*, 3> words;
        bool feminine; // "одна минута", "две диоптрии"
    };
    static constexpr Unit kUnits[] = {
        {" млрд.", {" миллиард", " миллиарда", " миллиардов"}, false},
        {" км/с", {" километр в секунду", " километра в секунду", " километров в секунду"}, false},
        {" км", {" километр", " километра", " километров"}, false},
        {" см", {" сантиметр", " сантиметра", " сантиметров"}, false},
        {" мин", {" минута", " минуты", " минут"}, true},
        {" дптр", {" диоптрия", " диоптрии", " диоптрий"}, true},
    };
    // A number before a feminine word ("целая", "десятая", "минута") as speech says it:
    // its last 1 or 2 in words, which the synthesizer would read as "один", "два"
    // ("21" as "20 одна", "2" as "две").
    const auto feminine = [](const QString& digits) {
        const int last2 = digits.right(2).toInt();
        if ((last2 % 10 != 1 && last2 % 10 != 2) || last2 == 11 || last2 == 12)
            return digits;
        const QString word = last2 % 10 == 1 ? QStringLiteral("одна") : QStringLiteral("две");
        const long long rest = digits.toLongLong() - last2 % 10;
        return rest == 0 ? word : QString::number(rest) + QLatin1Char(' ') + word;
    };
    // A dash between words, named aloud as a mark, is heard as the pause it stands for.
    static const QString kDashes[] = {QStringLiteral(" - "), QStringLiteral(" – "),
                                      QStringLiteral(" — ")};

    const auto digitsFrom = [&shown](qsizetype at) {
        qsizetype end = at;
        while (end < shown.size() && shown[end].isDigit())
            ++end;
        return shown.mid(at, end - at);
    };
    // The unit shown at `at`, a whole word (no letter follows it), or nullptr.
    const auto unitAt = [&shown](qsizetype at) -> const Unit* {
        for (const Unit& unit : kUnits) {
            const QString abbreviation = QString::fromUtf8(unit.shown);
            const qsizetype end = at + abbreviation.size();
            if (QStringView(shown).mid(at).startsWith(abbreviation) &&
                (end == shown.size() || !shown[end].isLetter()))
                return &unit;
        }
        return nullptr;
    };

    QString spoken;
    for (qsizetype i = 0; i < shown.size();) {
        if (!shown[i].isDigit()) {
            const auto dash =
                std::find_if(std::begin(kDashes), std::end(kDashes), [&](const QString& d) {
                    return QStringView(shown).mid(i).startsWith(d);
                });
            if (dash != std::end(kDashes)) {
                spoken += QStringLiteral(", ");
                i += dash->size();
            } else {
                spoken += shown[i++];
            }
            continue;
        }
        const QString whole = digitsFrom(i);
        i += whole.size();
        Agreement agreement = agreementOf(whole);
        // "8,3" as "8 целых 3 десятых", "1,732" as "одна целая 730 две тысячных".
        if (i + 1 < shown.size() && shown[i] == QLatin1Char(',') && shown[i + 1].isDigit() &&
            digitsFrom(i + 1).size() <= 3) {
            const QString part = digitsFrom(i + 1);
            static const char* const parts[] = {"десят", "сот", "тысячн"};
            spoken += feminine(whole) +
                      (agreement == One ? QStringLiteral(" целая ") : QStringLiteral(" целых ")) +
                      feminine(QString::number(part.toInt())) + QLatin1Char(' ') +
                      QString::fromUtf8(parts[part.size() - 1]) +
                      (agreementOf(part) == One ? QStringLiteral("ая") : QStringLiteral("ых"));
            i += 1 + part.size();
            agreement = Few;
        } else {
            const Unit* unit = unitAt(i);
            spoken += unit != nullptr && unit->feminine ? feminine(whole) : whole;
        }
        // "95 млрд. км" as "95 миллиардов километров", "1 дптр" as "1 диоптрия".
        while (const Unit* unit = unitAt(i)) {
            spoken += QString::fromUtf8(unit->words[agreement]);
            i += QString::fromUtf8(unit->shown).size();
            agreement = Many;
        }
    }
    return spoken;
}

Narration narrate(const Scene& scene) {
    const QString picture =
        scene.seenPicture != 0 ? QStringLiteral("Рисунок. ") + pictureDescription(scene.seenPicture)
                               : QString();
    Narration told;
    for (int level = 1; level <= numbering::kLevels; ++level)
        told.levels << joined({scene.levelChosen ? QString()
                                                 : QStringLiteral("Уровень не выбран, кнопка "
                                                                  "начать пока недоступна. "
                                                                  "Выберите уровень стрелками"),
                               pictureDescription(numbering::levelTablePicture(level))});
    if (!scene.runOver && scene.questionShown >= 1)
        told.answers = joined({scene.judgedLabelName,
                               QStringLiteral("Вопрос ") + scene.numberCaption +
                                   QStringLiteral(". ") + spokenText(scene.questionText),
                               picture});
    if (scene.runOver) {
        // All ten marks, as a seeing pupil sees the row of coloured numbers.
        QStringList parts{QStringLiteral("Тест окончен")};
        const auto right = std::count(scene.marks.begin(), scene.marks.end(), Mark::Right);
        parts << QStringLiteral("Верных ответов %1 из %2").arg(right).arg(scene.marks.size());
        for (qsizetype n = 0; n < scene.marks.size(); ++n)
            parts << numberLabelName(QString::number(n + 1), scene.marks[n]);
        parts << picture;
        told.gradeButton = joined(parts);
    }
    if (scene.seenPicture != 0) {
        const PictureRole role = PictureSet::info(scene.seenPicture).role;
        if (role == PictureRole::Grade)
            told.okName =
                sentence(pictureName(scene.seenPicture)) + QLatin1Char(' ') + scene.okCaption;
        if (role == PictureRole::Title)
            told.okDescription = pictureDescription(scene.seenPicture);
    }
    return told;
}

void holdBackDescriptionWithin(const QList<QWidget*>& group, QWidget* old, QWidget* now) {
    constexpr int kHeldBackMs = 1000;
    if (!group.contains(old) || !group.contains(now) || now->accessibleDescription().isEmpty())
        return;
    const QString told = now->accessibleDescription();
    now->setAccessibleDescription(QString());
    QTimer::singleShot(kHeldBackMs, now, [now, told] {
        if (now->accessibleDescription().isEmpty())
            now->setAccessibleDescription(told);
    });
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
