// Whole runs on the real window: questions on screen, marks and scores after every
// press, and the grade picture seen after "оценка", for every level and the edges of
// its grade bands.

#include "bank/question_bank.h"
#include "support/form_driver.h"
#include "support/grades.h"
#include "window/application.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

using namespace lp;
using lp::test::FormDriver;

namespace {

const QColor kRightGreen(0, 128, 0), kWrongRed(192, 0, 0), kDesigned(213, 214, 223);

// Which questions are answered right for a given score: spread over the run, so that
// right and wrong answers alternate rather than come in two blocks.
bool answeredRight(int n, int score) {
    return (n * score) / 10 != ((n - 1) * score) / 10;
}

// The rows a level table picture states, read from its source: the texts marked as a
// range ("0-7") and as a grade ("2"), top to bottom.
QList<std::pair<QString, QString>> tableRows(int picture) {
    QFile file(QStringLiteral(LP_SOURCE_DIR "/assets/pictures/src/image%1.svg")
                   .arg(picture, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ranges, grades;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"text")
            continue;
        const QString role = xml.attributes().value("class").toString();
        if (role == "band-range")
            ranges << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (role == "band-grade")
            grades << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    QList<std::pair<QString, QString>> rows;
    for (qsizetype i = 0; i < std::min(ranges.size(), grades.size()); ++i)
        rows.append(std::make_pair(ranges[i], grades[i]));
    if (ranges.size() != grades.size())
        rows.append(std::make_pair(QStringLiteral("unpaired"), QStringLiteral("unpaired")));
    return rows;
}

// Plays a whole run with `score` right answers and returns the grade seen.
int gradeSeen(int level, int score) {
    FormDriver d;
    d.playLevel(level, score);
    d.grade();
    return d.topVisiblePicture() - 33;
}

} // namespace

class QuizTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void wholeRun_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("score");
        const QList<int> edges[3] = {{0, 7, 8, 10}, {0, 4, 5, 7, 8, 10}, {0, 3, 4, 6, 7, 8, 9, 10}};
        for (int level = 1; level <= 3; ++level)
            for (int score : edges[level - 1])
                QTest::addRow("level %d, %d right", level, score) << level << score;
    }

    void wholeRun() {
        QFETCH(int, level);
        QFETCH(int, score);
        FormDriver d;
        d.ok();
        d.level(level);
        const auto& vars = d.form.runVariables();

        for (int press = 1; press <= 11; ++press) {
            const int shown = press; // the question this press puts on screen (11: none)
            const int judged = press - 1;
            if (press > 1) {
                // The pupil answers the question on screen, then presses "ввод".
                const Question& q = QuestionBank::at(level, judged);
                d.answer(answeredRight(judged, score) ? q.Key : FormDriver::wrongAnswerFor(q.Key));
            }
            d.press();

            if (shown <= 10) {
                const Question& q = QuestionBank::at(level, shown);
                QCOMPARE(d.caption(Kind::Label, 1), QString::fromUtf8(q.Text));
                for (int a = 0; a < 4; ++a)
                    QCOMPARE(d.caption(Kind::Label, 2 + a),
                             QString::fromUtf8(q.Answers[std::size_t(a)]));
                QCOMPARE(d.topVisiblePicture(), q.Picture);
                QVERIFY(d.visible(Kind::Label, test::FormDriver::numberLabel(shown)));
                QCOMPARE(d.backColor(test::FormDriver::numberLabel(shown)), kDesigned);
                if (shown < 10)
                    QVERIFY(!d.visible(Kind::Label, test::FormDriver::numberLabel(shown + 1)));
            } else {
                for (int n = 1; n <= 5; ++n)
                    QVERIFY(d.caption(Kind::Label, n).isEmpty());
                QCOMPARE(d.topVisiblePicture(), 39);
            }
            int expectedScore = 0;
            for (int n = 1; n <= judged; ++n) {
                const bool right = answeredRight(n, score);
                expectedScore += right ? 1 : 0;
                QCOMPARE(d.backColor(test::FormDriver::numberLabel(n)),
                         right ? kRightGreen : kWrongRed);
            }
            QCOMPARE(test::scoreOf(vars, level), expectedScore);
            for (int other = 1; other <= 3; ++other)
                if (other != level)
                    QCOMPARE(test::scoreOf(vars, other), 0);
        }
        QCOMPARE(test::scoreOf(vars, level), score);

        d.grade();
        const int grade = test::expectedGrade(level, score);
        QCOMPARE(d.topVisiblePicture(), 33 + grade);
        // Image35 is always shown by the levels not played; the played level adds its own.
        QList<int> visible{1, 35};
        if (grade > 2)
            visible << 33 + grade;
        QCOMPARE(d.visiblePictures(), visible);
        for (int n = 6; n <= 15; ++n) {
            QVERIFY(!d.visible(Kind::Label, n));
            QCOMPARE(d.backColor(n), kDesigned);
        }
        QCOMPARE(test::scoreOf(vars, level), score); // kept until the next "Ok"
    }

    // What the level table pictures tell the pupil agrees with the grade the window
    // gives: every count of right answers lies in exactly one row, and that row's grade
    // is the grade seen after a run with that count.
    void levelTablesStateTheGrades() {
        for (int level = 1; level <= 3; ++level) {
            const auto rows = tableRows(1 + level);
            QVERIFY2(!rows.isEmpty(), qPrintable(QString("no rows in Image%1").arg(1 + level)));
            for (int score = 0; score <= 10; ++score) {
                QStringList stated;
                for (const auto& [range, grade] : rows) {
                    const QStringList ends = range.split('-');
                    QCOMPARE(ends.size(), 2);
                    if (ends[0].toInt() <= score && score <= ends[1].toInt())
                        stated << grade;
                }
                const QString where = QString("level %1, %2 right").arg(level).arg(score);
                QVERIFY2(stated.size() == 1, qPrintable(where + ": rows " + stated.join(',')));
                QCOMPARE(stated.first().toInt(), gradeSeen(level, score));
            }
        }
    }

    // "ввод" with nothing selected is a wrong answer; the same selection kept judges the
    // same letter against the next question.
    void missingAndKeptSelections() {
        FormDriver d;
        d.ok();
        d.level(1);
        d.press();
        d.press(); // question 1 unanswered
        QCOMPARE(d.backColor(6), kWrongRed);
        QCOMPARE(d.form.runVariables().Score1.value(), 0);

        // Level 1: question 2 is keyed A, question 3 D. A kept for both: green, then red.
        QCOMPARE(QuestionBank::at(1, 2).Key, 'A');
        QCOMPARE(QuestionBank::at(1, 3).Key, 'D');
        d.answer('A');
        d.press();
        QVERIFY(d.value(4)); // still selected with question 3 on screen
        d.press();
        QCOMPARE(d.backColor(7), kRightGreen);
        QCOMPARE(d.backColor(8), kWrongRed);
        QCOMPARE(d.form.runVariables().Score1.value(), 1);
    }

    // Level 3 question 2 (key B): B gives green and a point, C gives red and none.
    void keyButtonDecides() {
        for (const char letter : {'B', 'C'}) {
            FormDriver d;
            d.ok();
            d.level(3);
            d.press();
            d.answer('A');
            d.press();
            d.answer(letter);
            const int before = d.form.runVariables().Score3;
            d.press();
            QCOMPARE(d.backColor(7), letter == 'B' ? kRightGreen : kWrongRed);
            QCOMPARE(d.form.runVariables().Score3 - before, letter == 'B' ? 1 : 0);
        }
    }

    // The first press of a later run marks nothing although an answer is still
    // selected; the second press judges question 1 by the selection at that moment.
    void firstPressOfLaterRunMarksNothing() {
        FormDriver d;
        d.ok();
        d.level(2);
        for (int k = 0; k < 10; ++k)
            d.press();
        d.answer('A');
        d.press();
        d.grade();
        d.ok();
        d.level(2);
        QVERIFY(d.value(4));
        d.press();
        QVERIFY(d.visible(Kind::Label, 6));
        QCOMPARE(d.backColor(6), kDesigned);
        for (int n = 7; n <= 15; ++n)
            QVERIFY(!d.visible(Kind::Label, n));
        QCOMPARE(d.form.runVariables().Score2.value(), 0);
        d.press(); // question 1 of level 2 is keyed A, still selected
        QCOMPARE(d.backColor(6), kRightGreen);
        QCOMPARE(d.form.runVariables().Score2.value(), 1);
    }

    // Question 10 is judged on the 11th press, after its buttons were disabled.
    void questionTenJudgedAfterDisabling() {
        FormDriver d;
        d.ok();
        d.level(3);
        for (int k = 0; k < 10; ++k)
            d.press();
        d.answer(QuestionBank::at(3, 10).Key);
        d.press();
        QVERIFY(!d.enabled(Kind::Option, 4 + (QuestionBank::at(3, 10).Key - 'A')));
        QCOMPARE(d.backColor(15), kRightGreen);
        QCOMPARE(int(d.form.runVariables().Score3), 1);
    }

    // After "оценка" a pupil cannot lower the grade: the button is gone and the end
    // picture never covers the grade.
    void gradeCannotBePressedTwice() {
        FormDriver d;
        d.playLevel(3);
        d.grade();
        QCOMPARE(d.topVisiblePicture(), 38);
        QCOMPARE(d.visiblePictures(), (QList<int>{1, 35, 38}));
        d.grade();
        QCOMPARE(d.topVisiblePicture(), 38);
        d.ok();
        QCOMPARE(d.topVisiblePicture(), 1); // the title picture shows again
    }
};

QTEST_MAIN(QuizTest)
#include "test_quiz.moc"
