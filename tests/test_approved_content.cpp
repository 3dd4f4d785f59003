// Everything a pupil reads, found by playing the real window and compared with the
// approved file tests/approved/content.txt, which a person checked once against the
// test's content: the captions, each question's text, its answers in their order and
// which of them the window counts right, the pictures seen, the number marks of every
// score and the grade each score earns. Nothing here comes from the question bank:
// the right answer of a question is the letter whose run turned its number green.

#include "support/approved.h"
#include "support/form_driver.h"
#include "support/summary.h"
#include "window/application.h"

#include <QGroupBox>
#include <QTextStream>
#include <QtTest>

#include <array>

using namespace lp;
using lp::test::FormDriver;

namespace {

// A text as the approved file writes it: in double quotes; a space at either end or
// beside another space as "␣"; any character but a letter of the Latin or Cyrillic
// alphabet, a digit, ASCII punctuation and a single space between words by its code, as
// "⟨U+2026⟩", so that "…" and "...", a hyphen and a dash, or a trailing space differ
// visibly.
QString shown(const QString& text) {
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool cyrillic = (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451;
        if (c == u' ') {
            const bool between =
                i > 0 && i + 1 < text.size() && text[i - 1] != u' ' && text[i + 1] != u' ';
            out += between ? QStringLiteral(" ") : QStringLiteral("␣");
        } else if ((c > 0x20 && c < 0x7F) || cyrillic) {
            out += QChar(c);
        } else {
            out += QStringLiteral("⟨U+%1⟩").arg(int(c), 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out + QLatin1Char('"');
}

QString picture(int n) {
    return n == 0 ? QStringLiteral("none") : QStringLiteral("Image%1").arg(n);
}

// The grade a picture in the picture area gives: Image35 to Image38 are grades 2 to 5.
QString grade(int seen) {
    if (seen >= 35 && seen <= 38)
        return QStringLiteral("%1 (grade %2)").arg(picture(seen)).arg(seen - 33);
    return picture(seen) + QStringLiteral(" (no grade picture)");
}

constexpr std::array kLetters{'A', 'B', 'C', 'D'};

// What one level shows, played in runs of its own.
struct Level {
    QString button, tablePicture, endPicture;
    QString startCaption, enterCaption;
    struct Question {
        int picture = 0;
        QString number, text;
        std::array<QString, 4> answers;
        QString right; // the letters whose answer turned the number green
    };
    std::array<Question, 10> questions;
};

class ContentReader {
public:
    // The window's fixed texts, as opened.
    void readWindow(QTextStream& out) {
        out << "window\n";
        out << "  title: " << shown(d.form.windowTitle()) << '\n';
        for (int n = 1; n <= 3; ++n)
            out << "  Frame" << n << ": "
                << shown(static_cast<QGroupBox*>(d.widget(Kind::Frame, n))->title()) << '\n';
        for (int n = 1; n <= 7; ++n)
            out << "  Option" << n << ": " << shown(d.caption(Kind::Option, n)) << '\n';
        for (int n = 1; n <= 3; ++n)
            out << "  Command" << n << ": " << shown(d.caption(Kind::Command, n)) << '\n';
        for (int n = 1; n <= 16; ++n)
            out << "  Label" << n << ": " << shown(d.caption(Kind::Label, n)) << '\n';
        out << "  picture seen: " << picture(d.topVisiblePicture()) << '\n';
    }

    // One run of a level with every question answered by `letter`: records what each
    // question shows and whether the letter was right.
    void runWith(int level, char letter, Level& l) {
        d.ok();
        d.level(level);
        l.tablePicture = picture(d.topVisiblePicture());
        l.button = d.caption(Kind::Option, level);
        l.startCaption = d.caption(Kind::Command, 2);
        for (int n = 1; n <= 10; ++n) {
            d.press();
            Level::Question& q = l.questions[std::size_t(n - 1)];
            l.enterCaption = d.caption(Kind::Command, 2);
            q.picture = d.topVisiblePicture();
            q.number = d.caption(Kind::Label, FormDriver::numberLabel(n));
            q.text = d.caption(Kind::Label, 1);
            for (int a = 0; a < 4; ++a)
                q.answers[std::size_t(a)] = d.caption(Kind::Label, 2 + a);
            d.answer(letter);
        }
        d.press();
        l.endPicture = picture(d.topVisiblePicture());
        for (int n = 1; n <= 10; ++n)
            if (d.backColor(FormDriver::numberLabel(n)) == QColor(0, 128, 0))
                l.questions[std::size_t(n - 1)].right += QLatin1Char(letter);
        d.grade();
    }

    // A run of a level with the first `score` questions answered with `right` and the
    // others with the letter after it: the marks at the end and the grade seen.
    QString scoredRun(int level, int score, const std::array<char, 10>& right) {
        d.ok();
        d.level(level);
        d.press();
        for (int n = 1; n <= 10; ++n) {
            const char key = right[std::size_t(n - 1)];
            d.answer(n <= score ? key : FormDriver::wrongAnswerFor(key));
            d.press();
        }
        const QString m = test::marks(d);
        d.grade();
        return QStringLiteral("%1 right: %2 %3").arg(score, 2).arg(m, grade(d.topVisiblePicture()));
    }

    FormDriver d;
};

QString readContent() {
    QString text;
    QTextStream out(&text);
    out << "# What a pupil reads in the window, found by playing it (test_approved_content).\n"
           "# Texts in double quotes; ␣ is a space at an end or beside another space, ⟨U+XXXX⟩\n"
           "# a character other than a letter, a digit, ASCII punctuation or a single space.\n"
           "# right: the answer whose run turned the question's number green.\n"
           "# Marks of the numbers 1 to 10: G green, R red, o not marked, _ hidden.\n\n";
    ContentReader r;
    r.readWindow(out);
    for (int level = 1; level <= 3; ++level) {
        Level l;
        for (char letter : kLetters)
            r.runWith(level, letter, l);
        out << "\nlevel " << level << ' ' << shown(l.button) << '\n';
        out << "  table picture: " << l.tablePicture << '\n';
        out << "  Command2 before the first question: " << shown(l.startCaption) << '\n';
        out << "  Command2 during the run: " << shown(l.enterCaption) << '\n';
        std::array<char, 10> right{};
        for (int n = 1; n <= 10; ++n) {
            const Level::Question& q = l.questions[std::size_t(n - 1)];
            out << "\n  question " << n << '\n';
            out << "    number: " << shown(q.number) << '\n';
            out << "    picture: " << picture(q.picture) << '\n';
            out << "    text: " << shown(q.text) << '\n';
            for (std::size_t a = 0; a < 4; ++a)
                out << "    " << kLetters[a] << ": " << shown(q.answers[a]) << '\n';
            out << "    right: " << (q.right.isEmpty() ? QStringLiteral("none") : q.right) << '\n';
            right[std::size_t(n - 1)] = q.right.isEmpty() ? 'A' : q.right[0].toLatin1();
        }
        out << "\n  end picture: " << l.endPicture << '\n';
        out << "  marks and grade, the first questions right, the others wrong:\n";
        for (int score = 0; score <= 10; ++score)
            out << "    " << r.scoredRun(level, score, right) << '\n';
    }
    return text;
}

} // namespace

class ApprovedContentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void contentAsApproved() {
        const QString difference =
            test::compareWithApproved(QStringLiteral("content"), readContent());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(ApprovedContentTest)
#include "test_approved_content.moc"
