// The window as built: its controls, their places, colours, fonts, stacking and tab
// order, and the states a run passes through, on the real Form1 (offscreen).

#include "bank/question_bank.h"
#include "base/identity.h"
#include "pictures/picture_set.h"
#include "pictures/picture_source.h"
#include "support/form_driver.h"
#include "support/images.h"
#include "window/application.h"
#include "window/design.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace lp;
using lp::test::FormDriver;

namespace {

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

// The six states of a run, as the buttons, frames and picture area show them.
struct State {
    const char* name;
    bool okVisible;
    bool levelsEnabled;
    bool startVisible, startEnabled;
    const char* startCaption;
    bool answersEnabled;
    bool gradeVisible, gradeEnabled;
    int seen; // the picture seen
    int numbersShown;
};

void checkState(const FormDriver& d, const State& s) {
    const QByteArray where = QByteArray("in state ") + s.name;
    const auto check = [&](bool actual, bool expected, const char* what) {
        QVERIFY2(actual == expected, (where + ": " + what).constData());
    };
    check(d.visible(Kind::Command, 3), s.okVisible, "Ok visible");
    check(d.enabled(Kind::Command, 3), true, "Ok enabled");
    check(d.enabled(Kind::Frame, 1), s.levelsEnabled, "Frame1 enabled");
    for (int i = 1; i <= 3; ++i)
        check(d.enabled(Kind::Option, i), s.levelsEnabled, "level button enabled");
    check(d.visible(Kind::Command, 2), s.startVisible, "Command2 visible");
    check(d.enabled(Kind::Command, 2), s.startEnabled, "Command2 enabled");
    QCOMPARE(d.caption(Kind::Command, 2), QString::fromUtf8(s.startCaption));
    check(d.enabled(Kind::Frame, 2), s.answersEnabled, "Frame2 enabled");
    check(d.enabled(Kind::Frame, 3), s.answersEnabled, "Frame3 enabled");
    for (int i = 4; i <= 7; ++i)
        check(d.enabled(Kind::Option, i), s.answersEnabled, "answer button enabled");
    check(d.visible(Kind::Command, 1), s.gradeVisible, "Command1 visible");
    check(d.enabled(Kind::Command, 1), s.gradeEnabled, "Command1 enabled");
    QVERIFY2(d.topVisiblePicture() == s.seen,
             (where + ": seen Image" + QByteArray::number(d.topVisiblePicture())).constData());
    int shown = 0;
    for (int n = 6; n <= 15; ++n)
        shown += d.visible(Kind::Label, n) ? 1 : 0;
    QCOMPARE(shown, s.numbersShown);
    // Labels 1 to 5 and the credit line stay visible in every state.
    for (int n : {1, 2, 3, 4, 5, 16})
        check(d.visible(Kind::Label, n), true, "text label visible");
    check(d.visible(Kind::Image, 1), true, "title picture visible");
}

State opened() {
    return {"Opened", true, false, false, false, "начать", false, false, false, 1, 0};
}
State awaitingLevel() {
    return {"Awaiting level", false, true, true, false, "начать", false, true, false, 1, 0};
}
State levelChosen(int level) {
    return {"Level chosen", false, true, true, true, "начать", false, true, false, 1 + level, 0};
}
State answering(int level, int k) {
    return {"Answering",
            false,
            false,
            true,
            true,
            "ввод",
            true,
            true,
            false,
            4 + 10 * (level - 1) + k,
            k};
}
State finished() {
    return {"Finished", false, false, true, false, "ввод", false, true, true, 39, 10};
}
State graded(int seen) {
    return {"Graded", true, false, false, false, "ввод", false, false, true, seen, 0};
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void windowAsDesigned() {
        FormDriver d;
        QCOMPARE(d.form.windowTitle(), QStringLiteral("Световые явления"));
        QCOMPARE(d.form.size(), QSize(800, 539));
        QCOMPARE(d.form.palette().color(QPalette::Window), rgb(0, 0, 64));
        QVERIFY(d.form.windowIcon().availableSizes().contains(QSize(32, 32)));
        // The desktop entry the window belongs to, which the project installs.
        QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(kApplicationId));
        QVERIFY(QFile::exists(QStringLiteral(LP_SOURCE_DIR "/packaging/%1.desktop")
                                  .arg(QString::fromLatin1(kApplicationId))));
        // Sizable: nothing fixes the window's size.
        QCOMPARE(d.form.minimumSize(), QSize(0, 0));
        QCOMPARE(d.form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // Shown as the program shows it, the window stands in the middle of its screen: its
    // centre on the centre of the screen's room for windows (the screen less its panels),
    // to within the width of the frame round it (which the window system adds once the
    // window is shown) and a pixel's rounding.
    void shownCentred() {
        DecodedPictures pictures;
        Form1 form(pictures);
        form.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.screen() != nullptr);
        const QPoint room = form.screen()->availableGeometry().center();
        const QRect inside = form.geometry();
        const QRect frame = form.frameGeometry();
        const int frameWidth =
            std::max({inside.left() - frame.left(), frame.right() - inside.right(),
                      inside.top() - frame.top(), frame.bottom() - inside.bottom()});
        const QPoint off = inside.center() - room;
        QVERIFY2(std::abs(off.x()) <= frameWidth + 1 && std::abs(off.y()) <= frameWidth + 1,
                 qPrintable(QStringLiteral("the window's centre at %1,%2 (a frame %3 px wide), "
                                           "the screen's at %4,%5")
                                .arg(inside.center().x())
                                .arg(inside.center().y())
                                .arg(frameWidth)
                                .arg(room.x())
                                .arg(room.y())));
    }

    // Every control of the design is there, in its container, at its place in pixels,
    // with its colours and font; checked against a few values read off the design
    // directly, and for all 68 against the conversion of the design table.
    void controlsAsDesigned() {
        FormDriver d;
        int count = 0;
        for (const design::Row& row : design::rows()) {
            QWidget* w = d.widget(row.kind, row.number);
            QVERIFY(w != nullptr);
            ++count;
            QWidget* container = row.container == 0 ? static_cast<QWidget*>(&d.form)
                                                    : d.widget(Kind::Frame, row.container);
            QCOMPARE(w->parentWidget(), container);
            QCOMPARE(w->geometry(),
                     QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
            if (row.fontPixels > 0) {
                QCOMPARE(w->font().pixelSize(), row.fontPixels);
                QVERIFY(w->font().bold());
                QCOMPARE(QFontInfo(w->font()).family(), QString::fromLatin1(kSubstituteFace));
            }
        }
        QCOMPARE(count, 68);

        // Spot checks, in pixels and RGB.
        QCOMPARE(d.widget(Kind::Frame, 3)->geometry(), QRect(328, 128, 457, 337));
        QCOMPARE(d.widget(Kind::Option, 7)->geometry(), QRect(8, 264, 57, 41));
        QCOMPARE(d.widget(Kind::Label, 6)->geometry(), QRect(40, 480, 73, 25));
        QCOMPARE(d.widget(Kind::Label, 15)->geometry(), QRect(688, 480, 73, 25));
        QCOMPARE(d.widget(Kind::Label, 16)->geometry(), QRect(216, 520, 329, 25));
        QCOMPARE(d.widget(Kind::Command, 2)->geometry(), QRect(168, 408, 137, 41));
        for (int n = 1; n <= 39; ++n)
            QCOMPARE(d.widget(Kind::Image, n)->geometry(), QRect(16, 88, 297, 297));
        QCOMPARE(d.widget(Kind::Command, 1)->palette().color(QPalette::Button), rgb(192, 0, 0));
        QCOMPARE(d.widget(Kind::Command, 2)->palette().color(QPalette::Button), rgb(0, 128, 0));
        QCOMPARE(d.widget(Kind::Command, 3)->palette().color(QPalette::Button), rgb(213, 214, 223));
        QCOMPARE(d.widget(Kind::Option, 4)->palette().color(QPalette::ButtonText), rgb(0, 0, 128));
        QCOMPARE(d.backColor(6), rgb(213, 214, 223));
        QCOMPARE(d.label(6)->palette().color(QPalette::WindowText), rgb(255, 255, 255));
        QCOMPARE(d.label(1)->palette().color(QPalette::WindowText), rgb(0, 0, 128));
        QCOMPARE(d.widget(Kind::Frame, 1)->palette().color(QPalette::WindowText), rgb(192, 0, 0));
        QCOMPARE(d.label(16)->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Highlight));
        QCOMPARE(static_cast<QGroupBox*>(d.widget(Kind::Frame, 1))->title(),
                 QStringLiteral("выбор уровня сложности"));
        QCOMPARE(d.caption(Kind::Option, 3), QStringLiteral("сложный"));
        QCOMPARE(d.caption(Kind::Label, 15), QStringLiteral("10"));
        QCOMPARE(d.label(16)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(d.label(2)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(d.label(2)->wordWrap());
        for (int n = 1; n <= 5; ++n)
            QVERIFY(d.caption(Kind::Label, n).isEmpty());
        // No default button: Enter does nothing by itself.
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(!d.button(Kind::Command, n)->property("default").toBool());
            QVERIFY(!d.button(Kind::Command, n)->property("autoDefault").toBool());
        }
    }

    // Higher in the list of a container's children means drawn above.
    void stackingOrder() {
        FormDriver d;
        const auto above = [&](QWidget* upper, QWidget* lower) {
            const auto& kids = upper->parentWidget()->children();
            return kids.indexOf(upper) > kids.indexOf(lower);
        };
        for (int n = 1; n < 39; ++n)
            QVERIFY2(above(d.widget(Kind::Image, n + 1), d.widget(Kind::Image, n)),
                     qPrintable(QString::number(n)));
        QVERIFY(above(d.widget(Kind::Command, 3), d.widget(Kind::Command, 1)));
        QVERIFY(above(d.widget(Kind::Command, 3), d.widget(Kind::Command, 2)));
        QVERIFY(above(d.widget(Kind::Label, 6), d.widget(Kind::Label, 7)));
        for (int n = 7; n < 15; ++n)
            QVERIFY(above(d.widget(Kind::Label, n + 1), d.widget(Kind::Label, n)));
        QVERIFY(above(d.widget(Kind::Option, 7), d.widget(Kind::Label, 5)));
    }

    // Focus runs over the buttons in the designed order; frames and labels take none;
    // after the load it rests on "Ok".
    void tabOrderAndFirstFocus() {
        FormDriver d;
        QApplication::setActiveWindow(&d.form);
        QVERIFY(QTest::qWaitForWindowActive(&d.form));
        QCOMPARE(QApplication::focusWidget(), d.widget(Kind::Command, 3));

        QList<QWidget*> expected;
        for (int i = 1; i <= 7; ++i)
            expected << d.widget(Kind::Option, i);
        for (int i = 1; i <= 3; ++i)
            expected << d.widget(Kind::Command, i);
        QWidget* w = expected.first();
        for (QWidget* next : expected.mid(1)) {
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus);
            QCOMPARE(w, next);
        }
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(d.widget(Kind::Label, n)->focusPolicy(), Qt::NoFocus);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(d.widget(Kind::Frame, n)->focusPolicy(), Qt::NoFocus);
        for (int n = 1; n <= 39; ++n)
            QCOMPARE(d.widget(Kind::Image, n)->focusPolicy(), Qt::NoFocus);
    }

    // Every transition of a run, each followed by the whole visible state.
    void statesOfARun() {
        FormDriver d;
        checkState(d, opened());
        // Only "Ok" responds right after start.
        for (int i = 1; i <= 7; ++i)
            d.click(Kind::Option, i);
        checkState(d, opened());
        QVERIFY(!d.value(1) && !d.value(4));

        d.ok();
        checkState(d, awaitingLevel());
        d.press(); // disabled: nothing happens
        checkState(d, awaitingLevel());

        d.level(2);
        checkState(d, levelChosen(2));
        d.level(3); // the level may be changed before "начать"
        checkState(d, levelChosen(3));
        QCOMPARE(d.visiblePictures(), (QList<int>{1, 4}));
        QCOMPARE(d.form.runVariables().Step3.value(), 0);

        for (int k = 1; k <= 10; ++k) {
            d.press();
            checkState(d, answering(3, k));
            QCOMPARE(d.form.runVariables().Step3.value(), k);
            QCOMPARE(d.form.runVariables().Step1.value(), 0);
            QCOMPARE(d.form.runVariables().Step2.value(), 0);
            d.level(1); // locked during the run
            QVERIFY(d.value(3));
        }
        d.press();
        checkState(d, finished());
        QCOMPARE(d.form.runVariables().Step3.value(), 11);
        d.press(); // there is no 12th press
        QCOMPARE(d.form.runVariables().Step3.value(), 11);
        for (int n = 1; n <= 5; ++n)
            QVERIFY(d.caption(Kind::Label, n).isEmpty());

        d.grade();
        checkState(d, graded(35)); // nothing answered: grade 2
        QCOMPARE(d.form.runVariables().Step3.value(), 0);
        d.grade(); // hidden now
        checkState(d, graded(35));

        d.ok();
        checkState(d, awaitingLevel());
        QCOMPARE(d.caption(Kind::Command, 2), QStringLiteral("начать"));
        // The last level is still selected, yet "начать" waits for a level click.
        QVERIFY(d.value(3));
        QVERIFY(!d.enabled(Kind::Command, 2));
    }

    void aRunTakesElevenPresses() {
        FormDriver d;
        d.ok();
        d.level(1);
        int presses = 0;
        while (d.enabled(Kind::Command, 2) && presses < 20) {
            d.press();
            ++presses;
        }
        QCOMPARE(presses, 11);
        QVERIFY(d.enabled(Kind::Command, 1));
    }

    // A second run at another level starts from zero counters and scores.
    void secondRunStartsAfresh() {
        FormDriver d;
        d.playLevel(1);
        QCOMPARE(d.form.runVariables().Score1.value(), 10);
        d.grade();
        QCOMPARE(d.form.runVariables().Score1.value(), 10); // kept until "Ok"
        d.ok();
        QCOMPARE(d.form.runVariables().Score1.value(), 0);
        QCOMPARE(d.form.runVariables().Score2.value(), 0);
        QCOMPARE(d.form.runVariables().Score3, 0);
        d.level(2);
        checkState(d, levelChosen(2));
        d.press();
        checkState(d, answering(2, 1));
        QCOMPARE(d.form.runVariables().Step1.value(), 0);
        QCOMPARE(d.form.runVariables().Step2.value(), 1);
        for (int n = 6; n <= 15; ++n)
            QCOMPARE(d.backColor(n), rgb(213, 214, 223));
    }

    // Disabling keeps a selection; the two groups never touch each other.
    void selectionsSurviveDisabling() {
        FormDriver d;
        d.ok();
        d.level(2);
        d.press();
        d.answer('C');
        QVERIFY(d.value(6) && d.value(2));
        d.level(1); // disabled
        QVERIFY(d.value(2) && !d.value(1));
        for (int k = 0; k < 10; ++k)
            d.press();
        checkState(d, finished());
        QVERIFY(d.value(6) && d.value(2));
        d.grade();
        d.ok();
        d.level(3);
        QVERIFY(d.value(3) && !d.value(2));
        QVERIFY(d.value(6)); // the answer choice is untouched by the level choice
    }

    // The window right after start, as drawn: background, "Ok" face, a frame caption and
    // the title picture in the picture area.
    void drawnAfterStart() {
        FormDriver d;
        const QImage shot = d.form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(800, 539));
        QCOMPARE(QColor(shot.pixel(795, 470)), rgb(0, 0, 64));
        QCOMPARE(QColor(shot.pixel(320, 300)), rgb(0, 0, 64));
        QCOMPARE(QColor(shot.pixel(108, 428)), rgb(213, 214, 223)); // "Ok", off its caption
        int red = 0; // the caption "выбор уровня сложности" in dark red
        for (int y = 0; y < 18; ++y)
            for (int x = 16; x < 313; ++x) {
                const QColor c = shot.pixel(x, y);
                red += (c.red() > 150 && c.green() < 40 && c.blue() < 40) ? 1 : 0;
            }
        QVERIFY2(red > 100, qPrintable(QString::number(red)));

        // The title picture fills the picture area (inside its one-pixel border).
        const QImage title = PictureSet::decode(1, 297);
        const double diff =
            test::meanDifference(shot.copy(17, 89, 295, 295), title.copy(1, 1, 295, 295));
        QVERIFY2(diff < 1.0, qPrintable(QString::number(diff)));
    }

    // Controls keep their places when the window grows; the new space is background.
    void resizingMovesNothing() {
        FormDriver d;
        d.form.resize(1200, 900);
        QCOMPARE(d.widget(Kind::Frame, 3)->geometry(), QRect(328, 128, 457, 337));
        QCOMPARE(d.widget(Kind::Image, 1)->geometry(), QRect(16, 88, 297, 297));
        const QImage shot = d.form.grab().toImage();
        QCOMPARE(QColor(shot.pixel(1100, 800)), rgb(0, 0, 64));
        d.form.resize(300, 200);
        QCOMPARE(d.widget(Kind::Label, 15)->geometry(), QRect(688, 480, 73, 25));
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
