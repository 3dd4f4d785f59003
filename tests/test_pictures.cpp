// The pictures as the window holds and paints them: decoded at the size they are shown,
// as sharp as a full-size decode scaled smoothly, each only once the pupil sees it, and
// only the one seen painted and held.

#include "pictures/picture_set.h"
#include "pictures/picture_source.h"
#include "support/form_driver.h"
#include "support/images.h"
#include "support/pictures.h"
#include "window/application.h"
#include "window/form1.h"

#include <QtTest>

using namespace lp;
using lp::test::meanDifference;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Picture ImageN read whole and scaled smoothly: the reference a quick decode is held to.
QImage reference(int number, int side) {
    return QImage(PictureSet::resourcePath(number))
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How far a quick decode may stray from the reference, in levels of 255 per channel: the
// same picture, its colours and its lines in place to within a pixel (another picture, or
// its colours wrong, stray far more).
constexpr double kSamePicture = 8.0;

// How much of the reference's edge contrast a quick decode keeps: a decode that scales
// in two steps is a little softer than the reference (as measured, at least 0.88 of it),
// one blurred by decoding at half the size and enlarging keeps at most 0.82, and one not
// smoothed at all (aliased) has more than the reference.
constexpr double kSharpest = 1.05;
constexpr double kSoftest = 0.86;

// Whether `quick` is picture `number` at `side` × `side`, as sharp as the reference.
QString sharpFault(const QImage& quick, int number, int side) {
    const QImage sharp = reference(number, side);
    const double difference = meanDifference(quick, sharp);
    const double edges = test::edgeContrast(quick) / test::edgeContrast(sharp);
    if (difference < kSamePicture && edges >= kSoftest && edges <= kSharpest)
        return {};
    return QStringLiteral("Image%1 at %2: difference %3, edge contrast %4 of the reference")
        .arg(number)
        .arg(side)
        .arg(difference)
        .arg(edges);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void asSharpAsAFullDecode_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("side");
        for (int side : {297, 446, 594})
            for (int number = 1; number <= PictureSet::kCount; ++number)
                QTest::addRow("Image%d at %d", number, side) << number << side;
    }

    void asSharpAsAFullDecode() {
        QFETCH(int, number);
        QFETCH(int, side);
        const QImage quick = PictureSet::decode(number, side);
        QCOMPARE(quick.size(), QSize(side, side));
        QCOMPARE(quick.format(), QImage::Format_RGB32); // blitted as it is, no conversion
        const QString fault = sharpFault(quick, number, side);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The measure tells a blurred picture, an aliased one and another picture from the
    // picture itself.
    void theMeasureSeesFaults() {
        const QImage sharp = PictureSet::decode(39, 297);
        QVERIFY(sharpFault(sharp, 39, 297).isEmpty());
        const QImage blurred =
            sharp.scaled(148, 148, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(297, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(!sharpFault(blurred, 39, 297).isEmpty());
        const QImage aliased = QImage(PictureSet::resourcePath(39)).scaled(297, 297);
        QVERIFY(!sharpFault(aliased, 39, 297).isEmpty());
        QVERIFY(!sharpFault(PictureSet::decode(38, 297), 39, 297).isEmpty());
    }

    // The title picture decoded on its own thread at the start is the one a later decode
    // gives, at the size asked for; asked at another size (the window opened on another
    // screen), it is decoded at that size.
    void theTitleDecodedAtTheStart() {
        DecodedPictures early(297);
        QCOMPARE(early.picture(1, 297), PictureSet::decode(1, 297));
        DecodedPictures elsewhere(297);
        QCOMPARE(elsewhere.picture(1, 446).size(), QSize(446, 446));
    }

    // A window made and shown asks for the title picture alone. Each picture is asked
    // for when the pupil first sees it, at the shown size, and let go when it is no longer
    // seen: the window holds only the one seen. A picture never seen is never decoded.
    void decodedWhenSeenAndLetGo() {
        test::WatchedPictures pictures;
        test::FormDriver d(pictures);
        // Each click followed by the paint a pupil sees before the next click.
        const auto see = [&d](const QString& clicks) {
            for (const QString& click : clicks.split(QLatin1Char(' '))) {
                d.perform(click);
                d.form.repaint();
            }
        };
        QCOMPARE(pictures.numbersAsked(), QList<int>{1});
        QCOMPARE(pictures.asked[0].side, 297);
        see(QStringLiteral("Ok L1 L3 go A go"));
        // The level tables of levels 1 and 3, then level 3's first two questions.
        QCOMPARE(pictures.numbersAsked(), (QList<int>{1, 2, 4, 25, 26}));
        QCOMPARE(pictures.held(), QList<int>{26});
        for (const auto& asked : pictures.asked)
            QCOMPARE(asked.image.size(), QSize(297, 297));
        see(QStringLiteral(
            "B go C go D go A go B go C go D go A go B go grade")); // 1 right: grade 2
        QCOMPARE(pictures.numbersAsked().mid(5),
                 (QList<int>{27, 28, 29, 30, 31, 32, 33, 34, 39, 35}));
        QCOMPARE(pictures.held(), QList<int>{35});
        // «Ok» hides the grade: the title is seen, and decoded, again.
        see(QStringLiteral("Ok"));
        QCOMPARE(pictures.numbersAsked().last(), 1);
        QCOMPARE(pictures.held(), QList<int>{1});
    }

    // Every picture, painted in its control, is the picture decoded at the shown size,
    // pixel for pixel.
    void everyPictureReachesItsControl() {
        DecodedPictures pictures;
        Form1 form(pictures);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int n = PictureSet::kCount; n >= 1; --n) {
            const QImage shown = test::control(form, Kind::Image, n)->grab().toImage();
            QCOMPARE(shown.size(), QSize(297, 297));
            const QRect inside(1, 1, 295, 295); // within the control's border line
            const double difference =
                meanDifference(shown.copy(inside), PictureSet::decode(n, 297).copy(inside));
            QVERIFY2(difference < 1.0,
                     qPrintable(QStringLiteral("Image%1: %2").arg(n).arg(difference)));
        }
    }

    // Pictures lie on one another; when all of them need painting, the one seen is
    // painted and none of those it covers (Image1, Image2 and Image5 are visible too).
    void onlyTheSeenPictureIsPainted() {
        test::FormDriver d;
        d.ok();
        d.level(1);
        d.press();
        d.press();
        QCOMPARE(d.visiblePictures(), (QList<int>{1, 2, 5, 6}));
        std::array<PaintCounter, 40> counters;
        for (int n = 1; n <= 39; ++n)
            d.widget(Kind::Image, n)->installEventFilter(&counters[std::size_t(n)]);
        for (int n = 1; n <= 39; ++n)
            d.widget(Kind::Image, n)->update();
        QTest::qWait(100);
        for (int n = 1; n <= 39; ++n)
            QCOMPARE(counters[std::size_t(n)].count, n == 6 ? 1 : 0);
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
