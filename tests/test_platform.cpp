// The calls that not every system offers, on the path this build took (the build with
// every portable fallback runs these too): the pictures' data, the fonts and the
// environment are as the program needs them afterwards.

#include "pictures/picture_set.h"
#include "platform/platform.h"

#include <QFontDatabase>
#include <QResource>
#include <QtTest>

#include <thread>

using namespace lp;

class TestPlatform : public QObject {
    Q_OBJECT

    // The path the build took, as it was configured (platform/CMakeLists.txt).
    const bool sessionBus_ = QByteArrayLiteral(LP_PLATFORM_DESKTOP_BUS) == "session";

private slots:
    // The pictures' data is handed back page by page once decoded; it must read the same
    // afterwards, as pages of the program file read again. (Data copied onto the heap,
    // such as a compressed resource unpacked, would read back as zeros.)
    void picturesReadTheSameAfterTheirPagesAreHandedBack() {
        for (int n = 1; n <= PictureSet::kCount; ++n) {
            const QByteArray data = QResource(PictureSet::resourcePath(n)).uncompressedData();
            QVERIFY(data.size() > 0);
            const QByteArray copy(data.constData(), data.size());
            platform::releasePages(data.constData(), std::size_t(data.size()));
            QVERIFY2(data == copy, qPrintable(PictureSet::resourcePath(n)));
        }
    }

    // Read early on a thread of its own, as at start, or left to the toolkit: either way
    // the toolkit then finds the face that stands in for the window's font.
    void fontsAfterTheConfigurationIsRead() {
        std::thread early([] { platform::readFontConfiguration(); });
        early.join();
        platform::readFontConfiguration(); // a second read is harmless
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    }

    // Where the toolkit reaches screen readers through the session message bus, a
    // desktop without one gets none, and a bus the desktop named is kept; elsewhere the
    // environment is left alone.
    void desktopBus_data() {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("expectSet");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray none = sessionBus_ ? "disabled:" : "";
        QTest::newRow("no bus named") << false << QByteArray() << sessionBus_ << none;
        QTest::newRow("an empty address") << true << QByteArray() << true << none;
        QTest::newRow("the desktop's bus") << true << QByteArray("unix:path=/run/user/1000/bus")
                                           << true << QByteArray("unix:path=/run/user/1000/bus");
    }
    void desktopBus() {
        QFETCH(bool, set);
        QFETCH(QByteArray, before);
        QFETCH(bool, expectSet);
        QFETCH(QByteArray, expected);
        const auto setBus = [](bool isSet, const QByteArray& address) {
            if (isSet)
                qputenv("DBUS_SESSION_BUS_ADDRESS", address);
            else
                qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        };
        const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const bool wasSet = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        setBus(set, before);
        platform::keepToDesktopBus();
        const bool nowSet = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray now = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        setBus(wasSet, saved);
        QCOMPARE(nowSet, expectSet);
        QCOMPARE(now, expected);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
