// One start of a window for the start-up benchmark: the program itself, an empty
// window of the same size, or the program with its pictures loaded the straightforward
// way (39 full-size pictures, one after another). It exits right after the window's
// first complete paint and writes the monotonic clock of that moment, in nanoseconds,
// to standard output.
//
// Usage: startup_window program|empty|straightforward

#include "window/application.h"
#include "window/form1.h"
#include "window/picture_decoder.h"
#include "window/picture_set.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Ends the process once the window's first expose has been handled: the toolkit paints
// every visible widget and flushes the window while it handles that event.
class FirstPaint : public QObject {
public:
    static void watch(QWidget& window) {
        window.windowHandle()->installEventFilter(new FirstPaint(&window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    explicit FirstPaint(QObject* parent) : QObject(parent) {}
};

// The straightforward way: every picture read at full size, one after another.
class FullSizePictures : public lp::PictureSource {
public:
    FullSizePictures() {
        for (int n = 1; n <= lp::PictureSet::Count; ++n)
            images_[std::size_t(n - 1)] = QImage(lp::PictureSet::resourcePath(n));
    }
    qreal devicePixelRatio() const override { return 1.0; }
    QImage take(int number) override { return images_[std::size_t(number - 1)]; }

private:
    std::array<QImage, lp::PictureSet::Count> images_;
};

int emptyWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Световые явления"));
    window.resize(800, 539);
    window.show();
    FirstPaint::watch(window);
    return QApplication::exec();
}

int straightforward(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lp::setUpApplication();
    FullSizePictures pictures;
    lp::Form1 form(&pictures);
    form.showCentred();
    FirstPaint::watch(form);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const char* variant = argc > 1 ? argv[1] : "program";
    if (std::strcmp(variant, "empty") == 0)
        return emptyWindow(argc, argv);
    if (std::strcmp(variant, "straightforward") == 0)
        return straightforward(argc, argv);
    if (std::strcmp(variant, "program") == 0)
        return lp::runProgram(argc, argv, [](lp::Form1& form) { FirstPaint::watch(form); });
    std::fprintf(stderr, "usage: %s program|empty|straightforward\n", argv[0]);
    return 2;
}
