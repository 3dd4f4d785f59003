#pragma once

// Drives the real window as a pupil would: clicks land on the window at a control's
// place and reach whatever the window shows there, so a hidden or disabled control
// cannot be clicked by accident of the test. Reads back the properties as the handlers
// set them.

#include "bank/question_bank.h"
#include "pictures/picture_source.h"
#include "quiz/control_surface.h"
#include "window/design.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <QWindow>

namespace lp::test {

// "Label6": the name the window design gives a control, and its object name.
inline QString nameOf(Kind kind, int n) {
    const std::string_view kindName = design::kindName(kind);
    return QString::fromLatin1(kindName) + QString::number(n);
}

// The control of a kind and number in a window, found by its name; nullptr if there is
// none.
inline QWidget* control(const QWidget& form, Kind kind, int n) {
    return form.findChild<QWidget*>(nameOf(kind, n));
}

// The window, shown (so that clicks are routed as on screen) and ready, with the
// program's pictures or with `pictures`.
class FormDriver {
public:
    FormDriver() : FormDriver(ownPictures_) {}
    explicit FormDriver(PictureSource& pictures) : form(pictures) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

    QWidget* widget(Kind kind, int n) const { return test::control(form, kind, n); }
    QAbstractButton* button(Kind kind, int n) const {
        return static_cast<QAbstractButton*>(widget(kind, n));
    }
    QLabel* label(int n) const { return static_cast<QLabel*>(widget(Kind::Label, n)); }

    // A left click at the middle of the control, delivered to the window.
    void click(Kind kind, int n) {
        QWidget* target = widget(kind, n);
        const QPoint at = target->mapTo(&form, target->rect().center());
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    }
    void ok() { click(Kind::Command, 3); }
    void level(int l) { click(Kind::Option, l); }
    void press() { click(Kind::Command, 2); } // "начать" / "ввод"
    void grade() { click(Kind::Command, 1); }
    void answer(char letter) { click(Kind::Option, answerOption(letter)); }

    // The window's numbering as the tests know it: answer A to D is selected with
    // Option4 to Option7, question n is numbered by Label(n + 5).
    static constexpr int answerOption(char letter) { return 4 + (letter - 'A'); }
    static constexpr int numberLabel(int question) { return question + 5; }
    static constexpr char wrongAnswerFor(char key) { return char('A' + (key - 'A' + 1) % 4); }

    // Clicks, separated by spaces: "Ok", "L1" to "L3" (a level button), "go" («начать» or
    // «ввод»), "A" to "D" (an answer button), "grade" («оценка»); "run:LETTERS" chooses each
    // letter in turn and presses «ввод» after it.
    void perform(const QString& clicks) {
        for (const QString& click : clicks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (click == u"Ok")
                ok();
            else if (click.size() == 2 && click[0] == u'L')
                level(click[1].digitValue());
            else if (click == u"go")
                press();
            else if (click.size() == 1)
                answer(click[0].toLatin1());
            else if (click == u"grade")
                grade();
            else if (click.startsWith(u"run:"))
                for (QChar letter : click.mid(4)) {
                    answer(letter.toLatin1());
                    press();
                }
            else
                QFAIL(qPrintable(QStringLiteral("no such click: ") + click));
        }
    }

    // Plays a whole run of a level from "Ok" to the last "ввод": the first `right`
    // questions answered with their key, the others with the letter after it.
    void playLevel(int level, int right = 10) {
        ok();
        this->level(level);
        press();
        for (int n = 1; n <= 10; ++n) {
            const char key = QuestionBank::at(level, n).Key;
            answer(n <= right ? key : wrongAnswerFor(key));
            press();
        }
    }

    // Properties as the handlers set them (not as inherited from a hidden or
    // disabled container).
    bool visible(Kind kind, int n) const { return !widget(kind, n)->isHidden(); }
    bool enabled(Kind kind, int n) const {
        return !widget(kind, n)->testAttribute(Qt::WA_ForceDisabled);
    }
    QString caption(Kind kind, int n) const {
        return kind == Kind::Label ? label(n)->text() : button(kind, n)->text();
    }
    bool value(int option) const { return button(Kind::Option, option)->isChecked(); }
    QColor backColor(int labelNumber) const {
        return label(labelNumber)->palette().color(QPalette::Window);
    }

    // The visible picture with the highest number, which lies above the others: the one
    // the pupil sees.
    int topVisiblePicture() const {
        for (int n = 39; n >= 1; --n)
            if (visible(Kind::Image, n))
                return n;
        return 0;
    }
    QList<int> visiblePictures() const {
        QList<int> shown;
        for (int n = 1; n <= 39; ++n)
            if (visible(Kind::Image, n))
                shown << n;
        return shown;
    }

private:
    DecodedPictures ownPictures_; // as the program's, the title decoded when first painted

public:
    Form1 form;
};

} // namespace lp::test
