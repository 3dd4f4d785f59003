// «Световые явления»: a test of ten questions about light for school pupils.

#include "application.h"
#include "form1.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace {

// Until the window system is reached, the toolkit's own complaints are held back: if it
// cannot start, the pupil's teacher gets one clear line instead of a page of plugin
// diagnostics and a core dump.
void startUpMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fputs("light-phenomena: cannot open the window: no display is set (DISPLAY is empty)\n",
                   stderr);
    else
        std::fprintf(stderr, "light-phenomena: cannot open the window: display %s does not answer\n",
                     display.constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[]) {
    // The program talks to nothing outside its window. The toolkit's screen-reader
    // bridge would connect to the desktop's session message bus as soon as the first
    // control is created, and where no bus is configured the bus library would start
    // one (dbus-launch). An address of a kind no bus has keeps it unconnected.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const QtMessageHandler toolkitHandler = qInstallMessageHandler(startUpMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitHandler);

    lp::setUpApplication();
    lp::Form1 form;
    form.showCentred();
    return QApplication::exec();
}
