// The question bank keeps its distinctive characters, and every text fits the label
// that shows it, in the font the window really uses.

#include "bank/question_bank.h"
#include "support/form_driver.h"
#include "support/questions.h"
#include "window/application.h"

#include <QFontMetrics>
#include <QtTest>

#include <map>

using namespace lp;

// Qt Test runs these private slots in the order declared, after initTestCase, so each later slot
// finds the application set up.
class BankTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void tenQuestionsPerLevelInOrder() {
        for (int level = 1; level <= 3; ++level)
            for (int n = 1; n <= 10; ++n) {
                const Question& q = QuestionBank::at(level, n);
                QCOMPARE(q.Level, level);
                QCOMPARE(q.Number, n);
                // The picture number follows from level and number: level 2 question 3 gives 4 +
                // 10 + 3 = 17, so level 1 uses pictures 5 to 14, level 2 15 to 24 and level 3 25
                // to 34.
                QCOMPARE(q.Picture, 4 + 10 * (level - 1) + n);
                QVERIFY(!q.Text.empty());
                for (std::string_view a : q.Answers)
                    QVERIFY(!a.empty());
            }
    }

    void keyDistributionPerLevel() {
        // The expected count of each key letter per level; each map sums to 10, one key per
        // question.
        const std::map<char, int> expected[3] = {{{'A', 2}, {'B', 3}, {'C', 3}, {'D', 2}},
                                                 {{'A', 3}, {'B', 3}, {'C', 2}, {'D', 2}},
                                                 {{'A', 3}, {'B', 2}, {'C', 2}, {'D', 3}}};
        for (int level = 1; level <= 3; ++level) {
            // operator[] starts an unseen letter at zero; the map comparison is exact, so a letter
            // missing from or added to the expected set fails.
            std::map<char, int> keys;
            for (int n = 1; n <= 10; ++n)
                ++keys[QuestionBank::at(level, n).Key];
            QVERIFY(keys == expected[level - 1]);
        }
        // Keys a reader might doubt are kept as given.
        QCOMPARE(QuestionBank::at(2, 5).Key, 'A');
        QCOMPARE(QuestionBank::at(3, 1).Key, 'D');
    }

    void distinctiveCharactersSurvive() {
        int ellipses = 0;
        QStringList trailingSpaces, doubleSpaces;
        for (const Question& q : test::allQuestions()) {
            const QString text = QString::fromUtf8(q.Text);
            // Counts texts ending in the single ellipsis character U+2026; three full stops
            // anywhere fail the check below outright.
            ellipses += text.endsWith(QChar(0x2026)) ? 1 : 0;
            QVERIFY2(!text.contains("..."), qPrintable(text));
            if (text.contains("  "))
                doubleSpaces << text;
            const QString where = QString("%1.%2").arg(q.Level).arg(q.Number);
            for (int a = 0; a < 4; ++a) {
                const QString answer = QString::fromUtf8(q.Answers[std::size_t(a)]);
                // Recorded as level, number and answer letter: answer A of level 2 question 5
                // gives "2.5A".
                if (answer.endsWith(' '))
                    trailingSpaces << where + QChar('A' + a);
            }
            // Dashes between words are hyphen-minus, never en or em dashes.
            QVERIFY(!text.contains(QChar(0x2013)) && !text.contains(QChar(0x2014)));
        }
        QCOMPARE(ellipses, 13);
        QCOMPARE(trailingSpaces, (QStringList{"2.5A", "2.9D"}));
        // Exactly one text may hold a double space, and the next check pins which one.
        QCOMPARE(doubleSpaces.size(), 1);
        QVERIFY(doubleSpaces.first().contains(QStringLiteral("света  называется…")));
        QVERIFY(QString::fromUtf8(QuestionBank::at(1, 1).Text)
                    .contains(QStringLiteral("Свет - поток")));
        // The answers of level 1 question 10 stay unsorted.
        QStringList answers;
        for (std::string_view a : QuestionBank::at(1, 10).Answers)
            answers << QString::fromUtf8(a);
        // Compared in stored order, so any sorting of the answers fails.
        QCOMPARE(answers, (QStringList{"6", "2", "3", "1"}));
    }

    // Every question text fits Label1 and every answer its answer label, with no line
    // cut off at the bottom and no word sticking out at the side.
    void everyTextFitsItsLabel() {
        test::FormDriver d;
        QStringList cut;
        for (const Question& q : test::allQuestions()) {
            // Asks the label's own font for the rectangle the word-wrapped text needs within the
            // label's contents, with the label's alignment; a taller result or an overlong word
            // falls outside the room and is recorded rather than failed at once.
            const auto fits = [&](int labelNumber, std::string_view utf8) {
                QLabel* label = d.label(labelNumber);
                const QRect room = label->contentsRect();
                const QRect needed =
                    QFontMetrics(label->font())
                        .boundingRect(room, int(label->alignment()) | Qt::TextWordWrap,
                                      QString::fromUtf8(utf8));
                if (!room.contains(needed))
                    cut << QString("%1.%2 in Label%3: needs %4x%5, has %6x%7")
                               .arg(q.Level)
                               .arg(q.Number)
                               .arg(labelNumber)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height());
            };
            // Label1 holds the question text, Labels 2 to 5 the answers A to D.
            fits(1, q.Text);
            for (int a = 0; a < 4; ++a)
                fits(2 + a, q.Answers[std::size_t(a)]);
        }
        // Fails once, listing every text that did not fit in the whole bank.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

QTEST_MAIN(BankTest)
#include "test_bank.moc"
