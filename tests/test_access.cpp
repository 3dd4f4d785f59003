// Every pupil can take the test: with the keyboard alone, with a screen reader (the
// accessible names and descriptions the window gives), and with the focus visible on
// every button.

#include "bank/question_bank.h"
#include "pictures/picture_set.h"
#include "support/form_driver.h"
#include "window/application.h"
#include "window/text.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

using namespace lp;
using lp::test::FormDriver;

namespace {

QString accessibleText(QWidget* w, QAccessible::Text kind) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a != nullptr ? a->text(kind) : QStringLiteral("<none>");
}

QAccessible::Role accessibleRole(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->role();
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // A whole run with keys only, as a pupil without a mouse takes it: Space presses the
    // focused button, the arrow keys move within a group of option buttons, Tab goes on.
    void keyboardOnlyRun() {
        FormDriver d;
        QApplication::setActiveWindow(&d.form);
        QVERIFY(QTest::qWaitForWindowActive(&d.form));
        QWindow* window = d.form.windowHandle();
        const auto key = [&](Qt::Key k) { QTest::keyClick(window, k); };
        const auto focused = [] { return QApplication::focusWidget(); };

        QCOMPARE(focused(), d.widget(Kind::Command, 3));
        key(Qt::Key_Space); // "Ok"
        QVERIFY(!d.visible(Kind::Command, 3));
        QCOMPARE(focused(), d.widget(Kind::Option, 1)); // on to the levels
        key(Qt::Key_Space);                             // «простой»
        QVERIFY(d.value(1));
        key(Qt::Key_Right); // the arrow moves the choice to «средний»
        QVERIFY(d.value(2));
        QCOMPARE(d.seenPicture(), 3);
        QVERIFY(d.enabled(Kind::Command, 2));

        // Tab leads from the level to «начать».
        for (int i = 0; i < 8 && focused() != d.widget(Kind::Command, 2); ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focused(), d.widget(Kind::Command, 2));
        key(Qt::Key_Space); // «начать»
        QCOMPARE(d.form.quiz().variables().Step2.number(), 1);
        QCOMPARE(focused(), d.widget(Kind::Option, 4)); // on to the answers

        for (int n = 1; n <= 10; ++n) {
            // Choose the key's letter: Space on A, then the arrows down to it.
            const int target = test::FormDriver::answerOption(QuestionBank::at(2, n).Key);
            if (!d.value(4) && !d.value(5) && !d.value(6) && !d.value(7))
                key(Qt::Key_Space);
            while (focused() != d.widget(Kind::Option, target)) {
                const int at = focused()->objectName().mid(6).toInt();
                key(at < target ? Qt::Key_Down : Qt::Key_Up);
            }
            QVERIFY(d.value(target));
            for (int i = 0; i < 8 && focused() != d.widget(Kind::Command, 2); ++i)
                key(Qt::Key_Tab);
            QCOMPARE(focused(), d.widget(Kind::Command, 2));
            key(Qt::Key_Space); // «ввод»
        }
        QCOMPARE(d.form.quiz().variables().Score2.number(), 10);
        QCOMPARE(focused(), d.widget(Kind::Command, 1)); // on to «оценка»
        key(Qt::Key_Space);
        QCOMPARE(d.seenPicture(), 37);                   // grade 4, the best of level 2
        QCOMPARE(focused(), d.widget(Kind::Command, 3)); // and back to "Ok"
    }

    // Enter presses nothing: the window has no default button.
    void enterPressesNothing() {
        FormDriver d;
        QApplication::setActiveWindow(&d.form);
        QVERIFY(QTest::qWaitForWindowActive(&d.form));
        QTest::keyClick(d.form.windowHandle(), Qt::Key_Return);
        QVERIFY(d.visible(Kind::Command, 3));
    }

    // The focused button carries a dotted frame that stands out on its face, whatever
    // the face's colour: grey-blue "Ok" and option buttons, green «ввод», red «оценка».
    void focusIsVisibleOnEveryFace() {
        FormDriver d;
        QApplication::setActiveWindow(&d.form);
        QVERIFY(QTest::qWaitForWindowActive(&d.form));
        const auto focusShows = [&](Kind kind, int number) {
            QWidget* w = d.widget(kind, number);
            w->setFocus();
            QVERIFY(w->hasFocus());
            const QImage focused = w->grab().toImage();
            w->clearFocus();
            const QImage plain = w->grab().toImage();
            // Along the frame's top line, about every third pixel differs clearly.
            int strong = 0;
            for (int x = 6; x < w->width() - 6; ++x)
                strong += std::abs(focused.pixelColor(x, 4).lightness() -
                                   plain.pixelColor(x, 4).lightness()) > 100;
            QVERIFY2(strong > (w->width() - 12) / 4, qPrintable(w->objectName()));
        };
        focusShows(Kind::Command, 3);
        d.ok();
        d.level(1);
        focusShows(Kind::Option, 1);
        d.press();
        focusShows(Kind::Command, 2);
        focusShows(Kind::Option, 7);
        for (int k = 0; k < 10; ++k)
            d.press();
        focusShows(Kind::Command, 1);
    }

    // What a screen reader hears of the controls, in the states of a run.
    void accessibleNames() {
        FormDriver d;
        QCOMPARE(accessibleText(&d.form, QAccessible::Name), QStringLiteral("Световые явления"));
        QCOMPARE(accessibleText(d.widget(Kind::Command, 3), QAccessible::Name),
                 QStringLiteral("Ok"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 1), QAccessible::Name),
                 QStringLiteral("Уровень: простой"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 3), QAccessible::Name),
                 QStringLiteral("Уровень: сложный"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 4), QAccessible::Name),
                 QStringLiteral("Ответ A"));
        QCOMPARE(accessibleText(d.widget(Kind::Label, 6), QAccessible::Name),
                 QStringLiteral("Вопрос 1"));
        QCOMPARE(accessibleText(d.widget(Kind::Frame, 3), QAccessible::Name),
                 QStringLiteral("варианты ответов"));
        QCOMPARE(accessibleText(d.widget(Kind::Image, 1), QAccessible::Name),
                 QStringLiteral("Титульный рисунок"));
        QCOMPARE(accessibleRole(d.widget(Kind::Image, 1)), QAccessible::Graphic);

        QCOMPARE(accessibleRole(d.widget(Kind::Option, 2)), QAccessible::RadioButton);

        d.ok();
        // A screen reader's press of a level button chooses the level, as a click does.
        QAccessibleInterface* level2 =
            QAccessible::queryAccessibleInterface(d.widget(Kind::Option, 2));
        level2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(d.value(2));
        QCOMPARE(d.seenPicture(), 3);
        QVERIFY(level2->state().checked);
        d.level(3);
        QCOMPARE(accessibleText(d.widget(Kind::Image, 4), QAccessible::Name),
                 QStringLiteral("Таблица оценок: сложный уровень"));
        QVERIFY(accessibleText(d.widget(Kind::Image, 4), QAccessible::Description)
                    .contains("от 9 до 10 — оценка 5"));
        d.press();
        const Question& q1 = QuestionBank::at(3, 1);
        QCOMPARE(accessibleText(d.widget(Kind::Label, 1), QAccessible::Name), toQString(q1.Text));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 7), QAccessible::Name),
                 "Ответ D: " + toQString(q1.Answers[3]));
        QCOMPARE(accessibleText(d.widget(Kind::Command, 2), QAccessible::Name),
                 QStringLiteral("ввод"));
        QCOMPARE(accessibleText(d.widget(Kind::Image, 25), QAccessible::Name),
                 QStringLiteral("Рисунок к вопросу 1"));
        QVERIFY(accessibleText(d.widget(Kind::Image, 25), QAccessible::Description)
                    .contains("4 световых года"));

        d.answer(q1.Key);
        d.press(); // question 1 right
        d.answer(QuestionBank::at(3, 2).Key == 'A' ? 'B' : 'A');
        d.press(); // question 2 wrong
        QCOMPARE(accessibleText(d.widget(Kind::Label, 6), QAccessible::Name),
                 QStringLiteral("Вопрос 1: верно"));
        QCOMPARE(accessibleText(d.widget(Kind::Label, 7), QAccessible::Name),
                 QStringLiteral("Вопрос 2: неверно"));
        QCOMPARE(accessibleText(d.widget(Kind::Label, 8), QAccessible::Name),
                 QStringLiteral("Вопрос 3"));
        for (int k = 0; k < 8; ++k)
            d.press();
        QCOMPARE(accessibleText(d.widget(Kind::Option, 4), QAccessible::Name),
                 QStringLiteral("Ответ A"));
        d.grade();
        QCOMPARE(accessibleText(d.widget(Kind::Image, 35), QAccessible::Name),
                 QStringLiteral("Ваша оценка — 2"));
        QCOMPARE(accessibleText(d.widget(Kind::Label, 6), QAccessible::Name),
                 QStringLiteral("Вопрос 1"));
        // Hidden controls are not shown to the screen reader.
        QVERIFY(
            QAccessible::queryAccessibleInterface(d.widget(Kind::Command, 2))->state().invisible);
    }

    // Every picture has a name and a description, and each description carries the
    // data its question needs.
    void everyPictureDescribed() {
        FormDriver d;
        for (const PictureInfo& p : PictureSet::all()) {
            QWidget* w = d.widget(Kind::Image, p.number);
            QVERIFY(!accessibleText(w, QAccessible::Name).isEmpty());
            QVERIFY2(accessibleText(w, QAccessible::Description).size() > 40,
                     qPrintable(QString("Image%1").arg(p.number)));
        }
        const QList<std::pair<int, QString>> data = {{9, "30 см"},
                                                     {11, "Рисунок 2"},
                                                     {14, "«6 см»"},
                                                     {15, "150 000 000 км"},
                                                     {18, "20°"},
                                                     {20, "n=2"},
                                                     {21, "77 градусов"},
                                                     {23, "5 см"},
                                                     {28, "30° над горизонтом"},
                                                     {30, "n=1.732"},
                                                     {31, "n=2"},
                                                     {32, "зелёную"},
                                                     {33, "мнимое, прямое, уменьшенное"},
                                                     {38, "Ваша оценка — 5"}};
        for (const auto& [number, datum] : data)
            QVERIFY2(accessibleText(d.widget(Kind::Image, number), QAccessible::Description)
                             .contains(datum) ||
                         accessibleText(d.widget(Kind::Image, number), QAccessible::Name)
                             .contains(datum),
                     qPrintable(QString("Image%1 lacks %2").arg(number).arg(datum)));
    }
};

QTEST_MAIN(AccessTest)
#include "test_access.moc"
