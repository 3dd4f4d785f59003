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
        QTest::addColumn<QString>("reach"); // the clicks that lead to the state
        QTest::addColumn<QString>("next");  // the click that leads on from it
        QTest::newRow("Opened") << QString("") << QString("Ok");
        QTest::newRow("Awaiting level") << QString("Ok") << QString("L1");
        QTest::newRow("Level chosen") << QString("Ok L2") << QString("go");
        QTest::newRow("Answering, question 1") << QString("Ok L3 go") << QString("run:D");
        QTest::newRow("Answering, question 5") << QString("Ok L1 go run:CADB") << QString("run:C");
        QTest::newRow("Answering, question 10")
            << QString("Ok L2 go run:ACBDABDCA") << QString("run:B");
        QTest::newRow("Finished") << QString("Ok L3 go run:DBACDABADC") << QString("grade");
        QTest::newRow("Graded") << QString("Ok L3 go run:DBACDABADC grade") << QString("Ok");
    }

    void changedInEveryState() {
        QFETCH(QString, reach);
        QFETCH(QString, next);
        FormDriver d;
        FormDriver twin;
        d.perform(reach);
        twin.perform(reach);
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
        d.perform(next);
        twin.perform(next);
        const QStringList apart = differences(observe(twin.form), observe(d.form));
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join("; ")));
        QVERIFY(!differences(before, observe(d.form)).isEmpty()); // the click did act
    }
};

QTEST_MAIN(WindowChangesTest)
#include "test_window_changes.moc"
