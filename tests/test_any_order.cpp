// What a pupil can do in any order: a run after a run on another level, levels chosen
// from high to low and back, "Ok" in every state where it can be pressed and its place
// clicked where it cannot. Each sequence is a table of steps, each step some clicks on
// the real window and the state it must be in afterwards, written down by hand in the
// form of support/summary.h.

#include "support/form_driver.h"
#include "support/summary.h"
#include "window/application.h"

#include <QtTest>

using namespace lp;
using lp::test::FormDriver;

namespace {

struct Step {
    const char* clicks;
    const char* state;
};

// The right answers, as a pupil who knows them gives them: level 1 CADBCDBACB, level 2
// ACBDABDCAB, level 3 DBACDABADC.
const char* const kOpened = "Ok+ | levels- answers- | sel -- | pics 1 | nums __________ | "
                            "texts empty | steps e e e | scores e e 0";

const QList<Step> kRunAfterRun = {
    {"Ok", "начать- оценка- | levels+ answers- | sel -- | pics 1 | nums __________ | "
           "texts empty | steps e e e | scores 0 0 0"},
    {"L1", "начать+ оценка- | levels+ answers- | sel 1- | pics 1,2 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"go", "ввод+ оценка- | levels- answers+ | sel 1- | pics 1,2,5 | nums o_________ | "
           "texts shown | steps 1 0 0 | scores 0 0 0"},
    // Nine right, the last wrong: grade 3, the highest of level 1.
    {"run:CADBCDBACA", "ввод- оценка+ | levels- answers- | sel 1A | pics 1,2,5-14,39 | "
                       "nums GGGGGGGGGR | texts empty | steps 11 0 0 | scores 9 0 0"},
    {"grade", "Ok+ | levels- answers- | sel 1A | pics 1,35,36 | nums __________ | "
              "texts empty | steps 0 0 0 | scores 9 0 0"},
    {"Ok", "начать- оценка- | levels+ answers- | sel 1A | pics 1 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"L3", "начать+ оценка- | levels+ answers- | sel 3A | pics 1,4 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"go", "ввод+ оценка- | levels- answers+ | sel 3A | pics 1,4,25 | nums o_________ | "
           "texts shown | steps 0 0 1 | scores 0 0 0"},
    {"run:DBAC", "ввод+ оценка- | levels- answers+ | sel 3C | pics 1,4,25-29 | "
                 "nums GGGGo_____ | texts shown | steps 0 0 5 | scores 0 0 4"},
    // Questions 5 to 10 are keyed D A B A D C: A is right twice.
    {"run:AAAAAA", "ввод- оценка+ | levels- answers- | sel 3A | pics 1,4,25-34,39 | "
                   "nums GGGGRGRGRR | texts empty | steps 0 0 11 | scores 0 0 6"},
    {"grade", "Ok+ | levels- answers- | sel 3A | pics 1,35,36 | nums __________ | "
              "texts empty | steps 0 0 0 | scores 0 0 6"},
    // Level 2 after level 3: nothing right, grade 2 although level 3 scored before.
    {"Ok L2 go run:BDCABCADBC grade",
     "Ok+ | levels- answers- | sel 2C | pics 1,35 | nums __________ | "
     "texts empty | steps 0 0 0 | scores 0 0 0"},
};

const QList<Step> kLevelsUpAndDown = {
    {"Ok L3", "начать+ оценка- | levels+ answers- | sel 3- | pics 1,4 | nums __________ | "
              "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"L2", "начать+ оценка- | levels+ answers- | sel 2- | pics 1,3 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"L1", "начать+ оценка- | levels+ answers- | sel 1- | pics 1,2 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"L2", "начать+ оценка- | levels+ answers- | sel 2- | pics 1,3 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"L3", "начать+ оценка- | levels+ answers- | sel 3- | pics 1,4 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"go", "ввод+ оценка- | levels- answers+ | sel 3- | pics 1,4,25 | nums o_________ | "
           "texts shown | steps 0 0 1 | scores 0 0 0"},
    // The level is locked during the run.
    {"L1", "ввод+ оценка- | levels- answers+ | sel 3- | pics 1,4,25 | nums o_________ | "
           "texts shown | steps 0 0 1 | scores 0 0 0"},
    {"run:DBACDABADC", "ввод- оценка+ | levels- answers- | sel 3C | pics 1,4,25-34,39 | "
                       "nums GGGGGGGGGG | texts empty | steps 0 0 11 | scores 0 0 10"},
    {"grade", "Ok+ | levels- answers- | sel 3C | pics 1,35,38 | nums __________ | "
              "texts empty | steps 0 0 0 | scores 0 0 10"},
    // The level is still selected, yet «начать» waits for a level click.
    {"Ok", "начать- оценка- | levels+ answers- | sel 3C | pics 1 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"L1", "начать+ оценка- | levels+ answers- | sel 1C | pics 1,2 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    // The first press marks nothing; the second judges question 1 (key C) by the C
    // still selected from the run before.
    {"go", "ввод+ оценка- | levels- answers+ | sel 1C | pics 1,2,5 | nums o_________ | "
           "texts shown | steps 1 0 0 | scores 0 0 0"},
    {"go", "ввод+ оценка- | levels- answers+ | sel 1C | pics 1,2,5,6 | nums Go________ | "
           "texts shown | steps 2 0 0 | scores 1 0 0"},
    // Questions 2 to 10 are keyed A D B C D B A C B: A is right twice. Three in all,
    // grade 2, although level 3 had scored ten in the run before.
    {"run:AAAAAAAAA", "ввод- оценка+ | levels- answers- | sel 1A | pics 1,2,5-14,39 | "
                      "nums GGRRRRRGRR | texts empty | steps 11 0 0 | scores 3 0 0"},
    {"grade", "Ok+ | levels- answers- | sel 1A | pics 1,35 | nums __________ | "
              "texts empty | steps 0 0 0 | scores 3 0 0"},
    {"Ok L2 L1 L3 go", "ввод+ оценка- | levels- answers+ | sel 3A | pics 1,4,25 | "
                       "nums o_________ | texts shown | steps 0 0 1 | scores 0 0 0"},
};

// "Ok" lies over the gap between «оценка» and «начать»: where it is hidden, a click on
// its place reaches the window's background and changes nothing.
const QList<Step> kOkInEveryState = {
    {"Ok", "начать- оценка- | levels+ answers- | sel -- | pics 1 | nums __________ | "
           "texts empty | steps e e e | scores 0 0 0"},
    {"Ok", "начать- оценка- | levels+ answers- | sel -- | pics 1 | nums __________ | "
           "texts empty | steps e e e | scores 0 0 0"},
    {"L2 Ok", "начать+ оценка- | levels+ answers- | sel 2- | pics 1,3 | nums __________ | "
              "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"go B Ok", "ввод+ оценка- | levels- answers+ | sel 2B | pics 1,3,15 | nums o_________ | "
                "texts shown | steps 0 1 0 | scores 0 0 0"},
    {"run:BCBDABDCA Ok", "ввод+ оценка- | levels- answers+ | sel 2A | pics 1,3,15-24 | "
                         "nums RGGGGGGGGo | texts shown | steps 0 10 0 | scores 0 8 0"},
    {"B go Ok", "ввод- оценка+ | levels- answers- | sel 2B | pics 1,3,15-24,39 | "
                "nums RGGGGGGGGG | texts empty | steps 0 11 0 | scores 0 9 0"},
    {"grade", "Ok+ | levels- answers- | sel 2B | pics 1,35,37 | nums __________ | "
              "texts empty | steps 0 0 0 | scores 0 9 0"},
    {"Ok", "начать- оценка- | levels+ answers- | sel 2B | pics 1 | nums __________ | "
           "texts empty | steps 0 0 0 | scores 0 0 0"},
    {"Ok go", "начать- оценка- | levels+ answers- | sel 2B | pics 1 | nums __________ | "
              "texts empty | steps 0 0 0 | scores 0 0 0"},
    // Ten wrong at level 1, then Ok after its grade.
    {"L1 go run:DDADDADDDD grade Ok",
     "начать- оценка- | levels+ answers- | sel 1D | pics 1 | nums __________ | "
     "texts empty | steps 0 0 0 | scores 0 0 0"},
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class AnyOrderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void sequences_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::newRow("a run after a run on another level") << kRunAfterRun;
        QTest::newRow("levels from high to low and back") << kLevelsUpAndDown;
        QTest::newRow("Ok in every state") << kOkInEveryState;
    }

    void sequences() {
        QFETCH(QList<Step>, steps);
        FormDriver d;
        QCOMPARE(test::summary(d), QString::fromUtf8(kOpened));
        QString done;
        for (const Step& step : steps) {
            d.perform(QString::fromUtf8(step.clicks));
            done += QLatin1Char(' ') + QString::fromUtf8(step.clicks);
            const QString expected = QString::fromUtf8(step.state);
            const QString observed = test::summary(d);
            QVERIFY2(observed == expected, qPrintable(QStringLiteral("after%1\n  expected %2\n"
                                                                     "  observed %3")
                                                          .arg(done, expected, observed)));
        }
    }
};

QTEST_MAIN(AnyOrderTest)
#include "test_any_order.moc"
