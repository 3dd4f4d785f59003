// On a scaled screen (run with QT_SCALE_FACTOR at 1.25, 1.5, 1.75 or 2) the window is
// scaled, and each picture is decoded at its shown size times the device pixel ratio,
// rounded: what the picture area shows is that sharp picture, not a small one enlarged.

#include "pictures/picture_set.h"
#include "support/form_driver.h"
#include "support/images.h"
#include "support/pictures.h"
#include "window/application.h"

#include <QtTest>

using namespace lp;

namespace {

// The picture side in device pixels at each scale, 297 times the scale rounded to the
// nearest pixel (at 1.5 and 1.75 the fraction is .5 and .75: cutting it off would give
// 445 and 519).
int sideAt(const QString& scale) {
    if (scale == u"1.25")
        return 371;
    if (scale == u"1.5")
        return 446;
    if (scale == u"1.75")
        return 520;
    if (scale == u"2")
        return 594;
    return 0;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication();
        if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
            QSKIP("run with QT_SCALE_FACTOR at 1.25, 1.5, 1.75 or 2");
        QVERIFY2(sideAt(qEnvironmentVariable("QT_SCALE_FACTOR")) > 0, "no side for this scale");
    }

    // Every picture a run shows is asked for at the scaled side.
    void picturesAtTheScaledSide() {
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
        test::WatchedPictures pictures;
        test::FormDriver d(pictures);
        QCOMPARE(d.form.devicePixelRatioF(), scale.toDouble());
        for (const QString& click : QStringLiteral("Ok L2 go A go B go").split(u' ')) {
            d.perform(click);
            d.form.repaint();
        }
        QCOMPARE(pictures.numbersAsked(), (QList<int>{1, 3, 15, 16, 17}));
        for (const auto& asked : pictures.asked) {
            QCOMPARE(asked.side, sideAt(scale));
            QCOMPARE(asked.image.size(), QSize(sideAt(scale), sideAt(scale)));
        }
    }

    // At twice the scale the picture area holds the picture pixel for pixel: the grab
    // against a decode at 594 × 594, inside the one-pixel border (two device pixels).
    void pictureAreaPixelForPixel() {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != u"2")
            QSKIP("pixel for pixel at a whole scale only");
        test::FormDriver d;
        const QImage shot = d.form.grab().toImage();
        QCOMPARE(shot.size(), QSize(1600, 1078));
        const QImage expected = PictureSet::decode(1, 594);
        const double diff =
            test::meanDifference(shot.copy(34, 178, 590, 590), expected.copy(2, 2, 590, 590));
        QVERIFY2(diff < 1.0, qPrintable(QString::number(diff)));
    }
};

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
