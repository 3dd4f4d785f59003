// On a screen scaled twice (run with QT_SCALE_FACTOR=2) the window is twice the size,
// its pictures are decoded at the device resolution when it is created, and what the
// picture area shows is that sharp picture, not a doubled small one.

#include "pictures/picture_decoder.h"
#include "pictures/picture_set.h"
#include "support/form_driver.h"
#include "support/images.h"
#include "support/pictures.h"
#include "window/application.h"
#include "window/widgets.h"

#include <QtTest>

using namespace lp;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication();
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != "2")
            QSKIP("run with QT_SCALE_FACTOR=2");
    }

    void windowAndPicturesAtTwiceTheSize() {
        test::FormDriver d;
        QCOMPARE(d.form.devicePixelRatioF(), 2.0);
        const QImage shot = d.form.grab().toImage();
        QCOMPARE(shot.size(), QSize(1600, 1078));

        auto* title = static_cast<PictureBox*>(d.widget(Kind::Image, 1));
        QVERIFY(title->image().width() >= 594 && title->image().height() >= 594);
        // The picture area holds the picture pixel for pixel: compare the grab with a
        // decode at 594 x 594, inside the one-pixel border (two device pixels).
        const QImage expected = test::decodedPicture(1, 2.0);
        const double diff =
            test::meanDifference(shot.copy(34, 178, 590, 590), expected.copy(2, 2, 590, 590));
        QVERIFY2(diff < 1.0, qPrintable(QString::number(diff)));
    }
};

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
