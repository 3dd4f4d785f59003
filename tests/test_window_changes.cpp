// The window minimised, maximised, made full screen, restored and resized in every
// state of a run, on the real Form1 (offscreen): the controls keep their places, nothing
// in the window or the run variables reacts, and afterwards the run goes on exactly as
// in a twin window that was never touched.

#include "support/form_driver.h"
#include "support/observed_state.h"
#include "window/application.h"

#include <QtTest>

#include <functional>

using namespace lp;
using namespace lp::test;

namespace {

// Clicks as a pupil makes them, one letter each: O "Ok", 1 2 3 a level, P "начать" or
// "ввод", a b c d an answer, G "оценка".
void play(FormDriver& d, const QByteArray& clicks) {
    for (const char c : clicks) {
        switch (c) {
        case 'O':
            d.ok();
            break;
        case '1':
        case '2':
        case '3':
            d.level(c - '0');
            break;
        case 'P':
            d.press();
            break;
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            d.answer(char(c - 'a' + 'A'));
            break;
        case 'G':
            d.grade();
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("no such click: %1").arg(c)));
        }
    }
}

// Something that happens to the window from outside, and how to tell it happened.
struct Change {
    const char* name;
    std::function<void(QWidget&)> apply;
    std::function<bool(const QWidget&)> happened;
};

std::vector<Change> changes() {
    const auto state = [](Qt::WindowStates s) {
        return [s](const QWidget& w) { return w.windowState() == s; };
    };
    const auto size = [](QSize s) { return [s](const QWidget& w) { return w.size() == s; }; };
    return {
        {"minimised", [](QWidget& w) { w.showMinimized(); }, state(Qt::WindowMinimized)},
        {"restored", [](QWidget& w) { w.showNormal(); }, state(Qt::WindowNoState)},
        {"maximised", [](QWidget& w) { w.showMaximized(); }, state(Qt::WindowMaximized)},
        {"restored", [](QWidget& w) { w.showNormal(); }, state(Qt::WindowNoState)},
        {"full screen", [](QWidget& w) { w.showFullScreen(); }, state(Qt::WindowFullScreen)},
        {"restored", [](QWidget& w) { w.showNormal(); }, state(Qt::WindowNoState)},
        {"resized larger", [](QWidget& w) { w.resize(1200, 900); }, size({1200, 900})},
        {"resized smaller", [](QWidget& w) { w.resize(300, 200); }, size({300, 200})},
        {"minimised while small", [](QWidget& w) { w.showMinimized(); },
         state(Qt::WindowMinimized)},
        {"restored", [](QWidget& w) { w.showNormal(); }, state(Qt::WindowNoState)},
        {"resized back", [](QWidget& w) { w.resize(800, 539); }, size({800, 539})},
    };
}

} // namespace

class WindowChangesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void changedInEveryState_data() {
        QTest::addColumn<QByteArray>("reach"); // the clicks that lead to the state
        QTest::addColumn<QByteArray>("next");  // the click that leads on from it
        QTest::newRow("Opened") << QByteArray("") << QByteArray("O");
        QTest::newRow("Awaiting level") << QByteArray("O") << QByteArray("1");
        QTest::newRow("Level chosen") << QByteArray("O2") << QByteArray("P");
        QTest::newRow("Answering, question 1") << QByteArray("O3P") << QByteArray("dP");
        QTest::newRow("Answering, question 5") << QByteArray("O1PcPaPdPbP") << QByteArray("cP");
        QTest::newRow("Answering, question 10")
            << QByteArray("O2PaPcPbPdPaPbPdPcPaP") << QByteArray("bP");
        QTest::newRow("Finished") << QByteArray("O3PdPbPaPcPdPaPbPaPdPcP") << QByteArray("G");
        QTest::newRow("Graded") << QByteArray("O3PdPbPaPcPdPaPbPaPdPcPG") << QByteArray("O");
    }

    void changedInEveryState() {
        QFETCH(QByteArray, reach);
        QFETCH(QByteArray, next);
        FormDriver d;
        FormDriver twin;
        play(d, reach);
        play(twin, reach);
        const Observed before = observe(d.form);
        const Places placesBefore = places(d.form);
        QVERIFY(differences(observe(twin.form), before).isEmpty());

        for (const Change& c : changes()) {
            c.apply(d.form);
            QCoreApplication::processEvents();
            QVERIFY2(c.happened(d.form), c.name);
            const QStringList reacted = differences(before, observe(d.form));
            QVERIFY2(reacted.isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(c.name, reacted.join("; "))));
            const QStringList shifted = moved(placesBefore, places(d.form));
            QVERIFY2(shifted.isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(c.name, shifted.join("; "))));
        }

        // The run goes on as in the window nobody touched.
        play(d, next);
        play(twin, next);
        const QStringList apart = differences(observe(twin.form), observe(d.form));
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join("; ")));
        QVERIFY(!differences(before, observe(d.form)).isEmpty()); // the click did act
    }
};

QTEST_MAIN(WindowChangesTest)
#include "test_window_changes.moc"
