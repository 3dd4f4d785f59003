// The window as a pupil sees it in each state of a run, compared with approved
// screenshots a person has looked at (tests/approved/look-*.png) within the tolerance
// named in support/approved.h. The window is drawn on the offscreen platform with the
// project's one face and a fixed font configuration (tests/approved/fonts.conf), so
// that the same build draws the same pixels on any machine. Each picture control shows
// the committed picture of its number.

#include "support/approved.h"
#include "support/form_driver.h"
#include "support/images.h"
#include "window/application.h"

#include <QApplication>
#include <QtTest>

using namespace lp;
using lp::test::FormDriver;

namespace {

// The states a run passes through, each reached from a fresh window by its clicks:
// (name, level, right answers given, presses of «начать»/«ввод», grade pressed).
struct Shot {
    const char* name;
    bool ok;
    int level;       // 0: no level clicked
    int presses;     // of «начать» / «ввод»
    QString answers; // the letter chosen before each «ввод» press
    bool grade;
};

// Level 2's answers: questions 1, 3 and 4 right, 2 and 5 wrong, then the rest.
const QString kAnswers = QStringLiteral("ABBDDBDCAB");

const Shot kShots[] = {
    {"look-opened", false, 0, 0, {}, false},
    {"look-after-ok", true, 0, 0, {}, false},
    {"look-level-chosen", true, 2, 0, {}, false},
    {"look-question-with-marks", true, 2, 6, kAnswers, false},
    {"look-finished", true, 2, 11, kAnswers, false},
    {"look-graded", true, 2, 11, kAnswers, true},
};

QImage take(const Shot& s) {
    FormDriver d;
    QApplication::setActiveWindow(&d.form);
    if (!QTest::qWaitForWindowActive(&d.form))
        return {};
    if (s.ok)
        d.ok();
    if (s.level > 0)
        d.level(s.level);
    for (int press = 1; press <= s.presses; ++press) {
        if (press > 1)
            d.answer(s.answers[press - 2].toLatin1());
        d.press();
    }
    if (s.grade)
        d.grade();
    // The pointer rests on the window's background, so that no button is hovered.
    QTest::mouseMove(d.form.windowHandle(), QPoint(795, 470));
    QApplication::processEvents();
    return d.form.grab().toImage();
}

} // namespace

class ApprovedLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void lookAsApproved_data() {
        QTest::addColumn<int>("shot");
        for (int i = 0; i < int(std::size(kShots)); ++i)
            QTest::newRow(kShots[i].name) << i;
    }

    void lookAsApproved() {
        QFETCH(int, shot);
        const Shot& s = kShots[shot];
        const QImage image = take(s);
        QVERIFY(!image.isNull());
        const QString difference = test::compareWithApprovedImage(
            QString::fromLatin1(s.name), image, QStringLiteral(LP_RECEIVED_DIR));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The same state drawn twice gives the same pixels: nothing in the shot depends on
    // timing.
    void drawnTheSameTwice() {
        const Shot& s = kShots[3];
        const test::ImageComparison c = test::compareImages(take(s), take(s));
        QVERIFY(c.sameSize);
        QCOMPARE(c.largest, 0);
    }

    // Each picture control shows the committed picture of its number
    // (assets/pictures/imageNN.jpg, the pictures a person reviewed on the contact
    // sheet), found here by its file name, not through the program's picture table.
    void everyPictureIsItsCommittedFile() {
        std::array<QImage, 40> committed;
        for (int n = 1; n <= 39; ++n) {
            committed[std::size_t(n)] =
                QImage(QStringLiteral(LP_SOURCE_DIR "/assets/pictures/image%1.jpg")
                           .arg(n, 2, 10, QLatin1Char('0')))
                    .scaled(297, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(!committed[std::size_t(n)].isNull(),
                     qPrintable(QStringLiteral("image%1.jpg").arg(n)));
        }
        FormDriver d;
        const QRect inside(1, 1, 295, 295); // within the border
        for (int n = 1; n <= 39; ++n) {
            const QImage shown = d.widget(Kind::Image, n)->grab().toImage().copy(inside);
            // The nearest committed picture is its own. A decode at the shown size strays
            // from it by a few levels (up to about 7 for the title, whose sides shrink
            // unequally); the two nearest pictures of the set, two level tables, stand
            // about 7.6 apart, the others tens.
            int nearest = 0;
            double least = 0;
            for (int file = 1; file <= 39; ++file) {
                const double difference =
                    test::meanDifference(shown, committed[std::size_t(file)].copy(inside));
                if (nearest == 0 || difference < least) {
                    nearest = file;
                    least = difference;
                }
            }
            QVERIFY2(nearest == n, qPrintable(QStringLiteral("Image%1 shows image%2.jpg")
                                                  .arg(n)
                                                  .arg(nearest, 2, 10, QLatin1Char('0'))));
            QVERIFY2(least < 8.0,
                     qPrintable(
                         QStringLiteral("Image%1 differs from its file by %2").arg(n).arg(least)));
        }
    }
};

int main(int argc, char* argv[]) {
    // The drawing must not depend on the machine: the offscreen platform at scale 1,
    // and a font configuration that knows only the project's face, with its
    // antialiasing and hinting fixed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", LP_SOURCE_DIR "/tests/approved/fonts.conf");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI"})
        qunsetenv(name);
    QApplication app(argc, argv);
    ApprovedLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_approved_look.moc"
