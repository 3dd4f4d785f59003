// The pictures as the window holds and paints them: decoded at the size they are shown,
// as sharp as a full-size decode scaled smoothly, and only the one seen is painted.

#include "pictures/picture_decoder.h"
#include "pictures/picture_set.h"
#include "support/form_driver.h"
#include "support/images.h"
#include "support/pictures.h"
#include "window/application.h"
#include "window/form1.h"
#include "window/widgets.h"

#include <QPainter>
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

// How far a quick decode may stray from the reference, in levels of 255 per channel:
// a difference this small is not visible, while a blurred or aliased picture is several
// times larger.
constexpr double kSharpEnough = 3.0;

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void asSharpAsAFullDecode_data() {
        QTest::addColumn<int>("number");
        for (int number = 1; number <= PictureSet::kCount; ++number)
            QTest::addRow("Image%d", number) << number;
    }

    void asSharpAsAFullDecode() {
        QFETCH(int, number);
        const QImage quick = test::decodedPicture(number, 1.0);
        QCOMPARE(quick.size(), QSize(297, 297));
        QCOMPARE(quick.format(), QImage::Format_RGB32); // blitted as it is, no conversion
        const QImage reference =
            QImage(PictureSet::resourcePath(number))
                .scaled(297, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(quick, reference);
        QVERIFY2(difference < kSharpEnough, qPrintable(QString::number(difference)));
    }

    // The measure tells a blurred picture from a sharp one.
    void differenceSeesBlur() {
        const QImage sharp = test::decodedPicture(39, 1.0);
        const QImage blurred =
            sharp.scaled(74, 74, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(297, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(meanDifference(sharp, blurred) > 2 * kSharpEnough);
    }

    // On a screen scaled twice, pictures are decoded at twice the size.
    void decodedAtTheDevicePixelRatio() {
        PictureDecoder decoder(2.0);
        for (int n = 1; n <= PictureSet::kCount; ++n) {
            const QImage image = decoder.take(n);
            QCOMPARE(image.size(), QSize(594, 594));
            QCOMPARE(image.devicePixelRatio(), 2.0);
        }
        QVERIFY(decodeJpeg(reinterpret_cast<const uchar*>("not a picture"), 13, 297).isNull());
    }

    // A window on a decoder whose workers have only just started: every picture, asked
    // for at once after the first paint (as by a click at once), reaches its control
    // whole and sharp, whether a worker finished it or the window had to wait.
    void everyPictureReachesItsControlAtOnce() {
        PictureDecoder decoder(1.0);
        Form1 form(&decoder);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int n = PictureSet::kCount; n >= 1; --n) { // the last decoded first
            const QImage shown = test::control(form, Kind::Image, n)->grab().toImage();
            QCOMPARE(shown.size(), QSize(297, 297));
            const QImage reference =
                QImage(PictureSet::resourcePath(n))
                    .scaled(297, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QRect inside(1, 1, 295, 295); // within the control's border line
            const double difference = meanDifference(shown.copy(inside), reference.copy(inside));
            QVERIFY2(difference < kSharpEnough,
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
