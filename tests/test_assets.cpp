// The pictures as the program embeds them: every one a baseline colour JFIF 1.01 JPEG,
// YCbCr with 2 x 2 colour subsampling, 96 dpi, at its design size, decodable by Qt.

#include "pictures/picture_set.h"

#include <QFile>
#include <QImageReader>
#include <QtTest>

using namespace lp;

namespace {

struct JpegFacts {
    QString problem; // empty when the structure is sound
    int jfifMajor = 0, jfifMinor = 0, units = -1, xDensity = 0, yDensity = 0;
    bool baseline = false, progressive = false;
    int width = 0, height = 0;
    QList<int> sampling; // per component: horizontal << 4 | vertical
};

int be16(const QByteArray& b, qsizetype at) {
    return (uchar(b[at]) << 8) | uchar(b[at + 1]);
}

// Walks the markers of a JPEG up to the start of the scan.
JpegFacts readJpeg(const QByteArray& b) {
    JpegFacts f;
    if (b.size() < 4 || uchar(b[0]) != 0xFF || uchar(b[1]) != 0xD8) {
        f.problem = "no start-of-image marker";
        return f;
    }
    qsizetype at = 2;
    bool sawApp0 = false;
    while (at + 4 <= b.size()) {
        if (uchar(b[at]) != 0xFF) {
            f.problem = QString("no marker at byte %1").arg(at);
            return f;
        }
        const int marker = uchar(b[at + 1]);
        const int length = be16(b, at + 2);
        const qsizetype body = at + 4;
        if (body + length - 2 > b.size()) {
            f.problem = "truncated segment";
            return f;
        }
        if (marker == 0xE0 && !sawApp0) {
            sawApp0 = true;
            if (b.mid(body, 5) != QByteArray("JFIF\0", 5)) {
                f.problem = "the first APP0 is not JFIF";
                return f;
            }
            f.jfifMajor = uchar(b[body + 5]);
            f.jfifMinor = uchar(b[body + 6]);
            f.units = uchar(b[body + 7]);
            f.xDensity = be16(b, body + 8);
            f.yDensity = be16(b, body + 10);
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                   marker != 0xCC) {
            f.baseline = marker == 0xC0;
            f.progressive = marker == 0xC2;
            f.height = be16(b, body + 1);
            f.width = be16(b, body + 3);
            const int components = uchar(b[body + 5]);
            for (int c = 0; c < components; ++c)
                f.sampling << uchar(b[body + 6 + 3 * c + 1]);
        } else if (marker == 0xDA) {
            if (!sawApp0)
                f.problem = "no JFIF header";
            return f;
        }
        at = body + length - 2;
    }
    f.problem = "no start of scan";
    return f;
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void pictureFormat_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("design");
        // Each picture's design size, as the window design gives it.
        for (int number = 1; number <= PictureSet::kCount; ++number) {
            QSize design(710, 662);
            if (number == 1)
                design = {655, 517};
            else if (number <= 4)
                design = {674, 650};
            else if (number >= 6 && number <= 9)
                design = {710, 664};
            else if (number == 36)
                design = {638, 575};
            else if (number >= 35 && number <= 38)
                design = {638, 576};
            else if (number == 39)
                design = {698, 662};
            QTest::addRow("Image%d", number) << number << design;
        }
    }

    void pictureFormat() {
        QFETCH(int, number);
        QFETCH(QSize, design);
        QFile file(PictureSet::resourcePath(number));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        const JpegFacts f = readJpeg(bytes);
        QVERIFY2(f.problem.isEmpty(), qPrintable(f.problem));
        QCOMPARE(f.jfifMajor, 1);
        QCOMPARE(f.jfifMinor, 1);
        QCOMPARE(f.units, 1); // dots per inch
        QCOMPARE(f.xDensity, 96);
        QCOMPARE(f.yDensity, 96);
        QVERIFY(f.baseline);
        QVERIFY(!f.progressive);
        QCOMPARE(f.sampling, (QList<int>{0x22, 0x11, 0x11}));
        QCOMPARE(QSize(f.width, f.height), design);

        QImageReader reader(file.fileName());
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), design);
        QVERIFY(!image.isGrayscale());
    }

    // The window icon: one 32 x 32 image in 16 colours (4 bits a pixel, the standard
    // palette) with an AND mask, 766 bytes in all, which Qt reads and the window carries.
    void windowIcon() {
        QFile file(QStringLiteral(":/icon/light-phenomena.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QCOMPARE(ico.size(), 766);
        const auto u16 = [&](int at) { return uchar(ico[at]) | uchar(ico[at + 1]) << 8; };
        const auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
        QCOMPARE(u16(0), 0); // reserved
        QCOMPARE(u16(2), 1); // an icon
        QCOMPARE(u16(4), 1); // one image
        QCOMPARE(uchar(ico[6]), uchar(32));
        QCOMPARE(uchar(ico[7]), uchar(32));
        QCOMPARE(uchar(ico[8]), uchar(16)); // colours
        QCOMPARE(u16(12), 4);               // bits per pixel
        QCOMPARE(u32(14), quint32(744));    // bytes of the image
        QCOMPARE(u32(18), quint32(22));     // where it starts
        QCOMPARE(u32(22), quint32(40));     // BITMAPINFOHEADER
        QCOMPARE(u32(26), quint32(32));
        QCOMPARE(u32(30), quint32(64)); // colour bitmap and mask
        QCOMPARE(u16(36), 4);
        const int standard[16][3] = {
            {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
            {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (int i = 0; i < 16; ++i) {
            const int at = 62 + 4 * i; // blue, green, red, 0
            QCOMPARE(uchar(ico[at + 2]), uchar(standard[i][0]));
            QCOMPARE(uchar(ico[at + 1]), uchar(standard[i][1]));
            QCOMPARE(uchar(ico[at]), uchar(standard[i][2]));
        }
        // The mask leaves the ground transparent and the letters opaque.
        const QImage image = QImage::fromData(ico, "ICO");
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);    // ground
        QCOMPARE(qAlpha(image.pixel(15, 2)), 255); // the bar of Ф
        QCOMPARE(QColor(image.pixel(15, 2)), QColor(255, 0, 0));
    }

    // The icons that desktop menus show: the 32 x 32 one is the window icon pixel for
    // pixel, the larger ones its smooth drawing at their size, all with a transparent
    // ground around the letter Ф.
    void desktopIcons() {
        const QImage window = QImage(QStringLiteral(":/icon/light-phenomena.ico"))
                                  .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(window.size(), QSize(32, 32));
        const QString folder = QStringLiteral(LP_SOURCE_DIR "/assets/icon/png/");
        for (const int size : {32, 48, 64, 128, 256}) {
            const QString path = folder + QStringLiteral("light-phenomena-%1.png").arg(size);
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("png"));
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(size - 1, size / 2)), 0);
            // The red upper half of the bar of Ф, in the middle near the top.
            const QRgb bar = image.pixel(size / 2, size * 4 / 32);
            QCOMPARE(QColor(bar), QColor(255, 0, 0));
            QCOMPARE(qAlpha(bar), 255);
            if (size == 32) {
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x) {
                        const QRgb a = image.pixel(x, y), b = window.pixel(x, y);
                        QCOMPARE(qAlpha(a), qAlpha(b));
                        if (qAlpha(a) != 0)
                            QCOMPARE(a, b);
                    }
            }
        }
    }

    // The structure check itself tells the faults it is there for.
    void formatCheckCatchesFaults() {
        QFile file(PictureSet::resourcePath(5));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray good = file.readAll();
        QVERIFY(readJpeg(good).problem.isEmpty());

        QByteArray progressive = good;
        const qsizetype sof = progressive.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        progressive[sof + 1] = char(0xC2);
        QVERIFY(!readJpeg(progressive).baseline);

        QByteArray noJfif = good;
        noJfif[6] = 'X';
        QVERIFY(!readJpeg(noJfif).problem.isEmpty());

        QVERIFY(!readJpeg(good.left(100)).problem.isEmpty());
    }
};

QTEST_MAIN(AssetsTest)
#include "test_assets.moc"
