#include "start_up.h"

#include "base/fatal.h"
#include "pictures/picture_set.h"
#include "pictures/picture_source.h"
#include "platform/platform.h"
#include "window/application.h"
#include "window/form1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QList>
#include <QScreen>

#include <tuple>

namespace lp {

namespace {

// Until the window system is reached, the toolkit's own messages are held back: if it
// cannot start, the teacher gets one clear line instead of a page of plugin diagnostics
// and a core dump; if it starts, the held messages are passed on as they came.
QList<std::tuple<QtMsgType, QString, QString>>* heldMessages = nullptr;
// The window system asked for on the command line (-platform NAME), if any.
QByteArray platformAsked;

void startUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages->append({type, QString::fromUtf8(context.category), message});
        return;
    }
    // Wayland when the command line or the environment asks for it; X11 otherwise. Every
    // platform of the toolkit's for Wayland is named "wayland" or begins so ("wayland-egl"),
    // and the toolkit reads the name in any case.
    const QByteArray platform =
        platformAsked.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformAsked;
    if (platform.toLower().startsWith("wayland")) {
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

StartUp::StartUp(int& argc, char* argv[], const QByteArray& platform) {
    // The toolkit reaches screen readers through the desktop's session message bus. A
    // desktop without one gets none: the bus library would otherwise start a bus of its
    // own (and leave it running), and the program starts nothing outside its window.
    platform::keepToDesktopBus();
    // Reading the font configuration is the largest part of the window's first use of a
    // font; it needs nothing of the toolkit, so it runs while the toolkit connects.
    fonts_ = std::thread([] { platform::readFontConfiguration(); });

    QList<std::tuple<QtMsgType, QString, QString>> held;
    heldMessages = &held;
    platformAsked = platform;
    const QtMessageHandler toolkitHandler = qInstallMessageHandler(startUpMessages);
    app_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    heldMessages = nullptr;
    for (const auto& [type, category, message] : held) {
        const QByteArray name = category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, name.constData());
        qt_message_output(type, context, message);
    }
}

StartUp::~StartUp() {
    if (fonts_.joinable())
        fonts_.join();
}

qreal StartUp::screenRatio() const {
    // Known only once the toolkit has connected (the display's resolution may set it).
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

Form1& StartUp::showWindow(PictureSource& pictures) {
    fonts_.join();
    // The toolkit's font database reads the list of installed faces at its first use;
    // it is filled on a thread of its own while the window makes its controls, which
    // take their fonts last.
    std::thread fontDatabase([] { QFontDatabase::families(); });
    setUpApplication();
    form_ = std::make_unique<Form1>(pictures);
    fontDatabase.join();
    form_->showCentred();
    return *form_;
}

int StartUp::exec() {
    return QApplication::exec();
}

int runProgram(int argc, char* argv[], const QByteArray& platform) {
    StartUp start(argc, argv, platform);
    // The title picture, the one the first paint shows, is decoded on a thread of its own
    // while the window is made; every other picture when the pupil first sees it.
    DecodedPictures pictures(qRound(PictureSet::kShownSize * start.screenRatio()));
    start.showWindow(pictures);
    return start.exec();
}

} // namespace lp
