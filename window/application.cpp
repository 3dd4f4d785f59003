#include "application.h"

#include "form1.h"

#include "base/fatal.h"
#include "pictures/picture_decoder.h"
#include "platform/platform.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <thread>
#include <tuple>

namespace lp {

namespace {

// Until the window system is reached, the toolkit's own messages are held back: if it
// cannot start, the teacher gets one clear line instead of a page of plugin diagnostics
// and a core dump; if it starts, the held messages are passed on as they came.
QtMessageHandler toolkitHandler = nullptr;
QList<std::tuple<QtMsgType, QString, QString>>* heldMessages = nullptr;
// The window system asked for on the command line (-platform NAME), if any.
QByteArray platformArgument;

void startUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages->append({type, QString::fromUtf8(context.category), message});
        return;
    }
    // Wayland when the command line or the environment asks for it; X11 otherwise.
    const QByteArray platform =
        platformArgument.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformArgument;
    if (platform.startsWith("wayland")) {
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        fatal("cannot open the window: Wayland display %s does not answer",
              wayland.isEmpty() ? "wayland-0" : wayland.constData());
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        fatal("cannot open the window: no display is set (DISPLAY is empty)");
    fatal("cannot open the window: display %s does not answer", display.constData());
}

} // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("light-phenomena"));
    QApplication::setApplicationDisplayName(QStringLiteral("Световые явления"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The same look on every desktop: the window draws its own buttons and frames, and
    // Fusion supplies the rest (label borders, palette).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QString::fromLatin1(kSubstituteFace));
}

int runProgram(int argc, char* argv[], void (*shown)(Form1&, PictureDecoder&)) {
    // The toolkit reaches screen readers through the desktop's session message bus. A
    // desktop without one gets none: the bus library would otherwise start a bus of its
    // own (and leave it running), and the program starts nothing outside its window.
    platform::keepToDesktopBus();
    // Reading the font configuration is the largest part of the window's first use of a
    // font; it needs nothing of the toolkit, so it runs while the toolkit connects.
    std::thread fonts([] { platform::readFontConfiguration(); });

    QList<std::tuple<QtMsgType, QString, QString>> held;
    heldMessages = &held;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            platformArgument = argv[i + 1];
    toolkitHandler = qInstallMessageHandler(startUpMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    for (const auto& [type, category, message] : held) {
        const QByteArray name = category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, name.constData());
        qt_message_output(type, context, message);
    }

    // The pictures are decoded at the ratio the toolkit gives the screen the window opens
    // on, known only once it has connected (the display's resolution may set it): the
    // decoder's workers start here, the title picture first, and go on behind the window.
    const QScreen* screen = QGuiApplication::primaryScreen();
    PictureDecoder pictures(screen != nullptr ? screen->devicePixelRatio() : 1.0);
    fonts.join();
    // The toolkit's font database reads the list of installed faces at its first use;
    // it is filled on a thread of its own while the window makes its controls, which
    // take their fonts last.
    std::thread fontDatabase([] { QFontDatabase::families(); });
    setUpApplication();
    Form1 form(&pictures);
    fontDatabase.join();
    form.showCentred();
    if (shown != nullptr)
        shown(form, pictures);
    return QApplication::exec();
}

} // namespace lp
