// One start of a window for the start-up benchmark: the program itself, an empty
// window of the same size, or the program with its pictures loaded the straightforward
// way (39 full-size pictures, one after another). It exits right after the window's
// first complete paint and writes the monotonic clock of that moment, in nanoseconds,
// to standard output.
//
// Usage: startup_window program|blank|empty|straightforward|phases|memory [program|empty]
//
// "blank" is the program's own start with every picture blank (made, not decoded): the
// floor of the window's design, 68 controls and their fonts.
//
// "phases" takes the program's steps one after another rather than overlapped, and
// writes the time of each to standard output as "name milliseconds" lines: where the
// start-up time goes.
//
// "memory program|empty" starts that window and, once it has painted (and the program
// has decoded all its pictures), writes where its resident memory is, as
// "what mebibytes" lines, read from the kernel's map of the process.

#include "clock.h"

#include "pictures/picture_decoder.h"
#include "pictures/picture_set.h"
#include "startup/start_up.h"
#include "tests/support/pictures.h"
#include "window/application.h"
#include "window/form1.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

// Calls `painted` once the window's first expose has been handled: the toolkit paints
// every visible widget and flushes the window while it handles that event.
class FirstPaint : public QObject {
public:
    static void watch(QWidget& window, std::function<void()> painted) {
        window.windowHandle()->installEventFilter(new FirstPaint(&window, std::move(painted)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, painted_);
        return false;
    }

private:
    FirstPaint(QObject* parent, std::function<void()> painted)
        : QObject(parent), painted_(std::move(painted)) {}
    std::function<void()> painted_;
};

// Writes the moment of the first complete paint and ends the process.
void reportAndExit() {
    std::printf("%lld\n", monotonicNanoseconds());
    std::fflush(stdout);
    std::_Exit(0);
}

// The straightforward way: every picture read at full size, one after another.
class FullSizePictures : public lp::PictureSource {
public:
    FullSizePictures() {
        for (int n = 1; n <= lp::PictureSet::kCount; ++n)
            images_[std::size_t(n - 1)] = QImage(lp::PictureSet::resourcePath(n));
    }
    qreal devicePixelRatio() const override { return 1.0; }
    QImage take(int number) override { return images_[std::size_t(number - 1)]; }

private:
    std::array<QImage, lp::PictureSet::kCount> images_;
};

double millisecondsSince(long long& mark) {
    const long long t = monotonicNanoseconds();
    const double elapsed = double(t - mark) / 1e6;
    mark = t;
    return elapsed;
}

// The program's decoder, watched: which pictures the window took, and whether the window
// told it another scale (which would decode pictures again). After the first paint
// the rest are taken too, so that a start ends with all 39 decoded, as the program's.
class WatchedPictures : public lp::PictureSource {
public:
    explicit WatchedPictures(qreal ratio) : decoder_(ratio) {}
    qreal devicePixelRatio() const override { return decoder_.devicePixelRatio(); }
    bool retarget(qreal ratio) override {
        if (!qFuzzyCompare(ratio, decoder_.devicePixelRatio()))
            ++retargets_;
        return decoder_.retarget(ratio);
    }
    QImage take(int number) override {
        taken_[std::size_t(number - 1)] = true;
        return decoder_.take(number);
    }
    void takeTheRest() {
        for (int n = 1; n <= lp::PictureSet::kCount; ++n)
            if (!taken_[std::size_t(n - 1)])
                rest_[std::size_t(n - 1)] = take(n);
    }
    int retargets() const { return retargets_; }

private:
    lp::PictureDecoder decoder_;
    std::array<bool, lp::PictureSet::kCount> taken_{};
    std::array<QImage, lp::PictureSet::kCount> rest_;
    int retargets_ = 0;
};

// Every picture blank, at the shown size: the window as designed, without decoding.
class BlankPictures : public lp::PictureSource {
public:
    explicit BlankPictures(qreal ratio) : ratio_(ratio) {}
    qreal devicePixelRatio() const override { return ratio_; }
    QImage take(int) override {
        const int side = qRound(lp::PictureSet::kShownSize * ratio_);
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDevicePixelRatio(ratio_);
        return image;
    }

private:
    qreal ratio_;
};

int phases(int argc, char* argv[]) {
    long long mark = 0;
    millisecondsSince(mark);
    QApplication app(argc, argv);
    std::printf("application-and-display %.2f\n", millisecondsSince(mark));
    lp::test::ReadyPictures pictures(QGuiApplication::primaryScreen()->devicePixelRatio());
    std::printf("decode-39-pictures-on-one-thread %.2f\n", millisecondsSince(mark));
    lp::setUpApplication();
    std::printf("style-and-fonts-settings %.2f\n", millisecondsSince(mark));
    lp::Form1 form(&pictures);
    std::printf("window-and-68-controls %.2f\n", millisecondsSince(mark));
    form.showCentred();
    std::printf("show %.2f\n", millisecondsSince(mark));
    FirstPaint::watch(form, [&mark] {
        std::printf("expose-and-first-paint %.2f\n", millisecondsSince(mark));
        std::fflush(stdout);
        std::_Exit(0);
    });
    return QApplication::exec();
}

int emptyWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Световые явления"));
    window.resize(800, 539);
    window.show();
    FirstPaint::watch(window, reportAndExit);
    return QApplication::exec();
}

int straightforward(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lp::setUpApplication();
    FullSizePictures pictures;
    lp::Form1 form(&pictures);
    form.showCentred();
    FirstPaint::watch(form, reportAndExit);
    return QApplication::exec();
}

// Sorts one mapping of the process by what it holds.
std::string memoryKind(const std::string& path) {
    const auto has = [&path](const char* part) { return path.find(part) != std::string::npos; };
    if (path.empty() || path == "[heap]")
        return "heap-and-anonymous (pictures, widgets, thread stacks)";
    if (path == "[stack]")
        return "main-stack";
    if (has("/fonts/") && !has("fontconfig"))
        return "font-files";
    if (has("fontconfig"))
        return "font-configuration-caches";
    if (has("libQt6"))
        return "qt-libraries";
    if (has(".so"))
        return "other-libraries";
    if (has("startup_window"))
        return "program-code-and-embedded-pictures";
    return "other";
}

void printResidentMemory() {
    std::ifstream maps("/proc/self/smaps");
    std::map<std::string, long long> kibibytes;
    std::string line;
    std::string kind;
    long long total = 0;
    while (std::getline(maps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            const long long kib = std::atoll(line.c_str() + 4);
            kibibytes[kind] += kib;
            total += kib;
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') < line.find(' ')) {
            // "start-end perms offset dev inode   path": the path is the sixth field.
            std::size_t at = 0;
            for (int field = 0; field < 5 && at != std::string::npos; ++field)
                at = line.find_first_not_of(' ', line.find(' ', at));
            kind = memoryKind(at == std::string::npos ? std::string() : line.substr(at));
        }
    }
    for (const auto& [what, kib] : kibibytes)
        std::printf("%s %.2f\n", what.c_str(), double(kib) / 1024.0);
    std::printf("total %.2f\n", double(total) / 1024.0);
    std::fflush(stdout);
}

int memory(int argc, char* argv[]) {
    const bool empty = argc > 2 && std::strcmp(argv[2], "empty") == 0;
    if (empty) {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(800, 539);
        window.show();
        FirstPaint::watch(window, [] {
            printResidentMemory();
            std::_Exit(0);
        });
        return QApplication::exec();
    }
    lp::StartUp start(argc, argv);
    WatchedPictures pictures(start.screenRatio());
    FirstPaint::watch(start.showWindow(pictures), [&pictures] {
        pictures.takeTheRest();
        printResidentMemory();
        std::_Exit(0);
    });
    return start.exec();
}

// The program's own start, timed to its first complete paint. The process goes on
// until the hidden pictures are decoded too, so that its peak memory holds all of them.
int program(int argc, char* argv[]) {
    lp::StartUp start(argc, argv);
    WatchedPictures pictures(start.screenRatio());
    FirstPaint::watch(start.showWindow(pictures), [&pictures] {
        std::printf("%lld\n", monotonicNanoseconds());
        pictures.takeTheRest();
        std::printf("retargets %d\n", pictures.retargets());
        std::fflush(stdout);
        std::_Exit(0);
    });
    return start.exec();
}

// The same start with blank pictures.
int blank(int argc, char* argv[]) {
    lp::StartUp start(argc, argv);
    BlankPictures pictures(start.screenRatio());
    FirstPaint::watch(start.showWindow(pictures), reportAndExit);
    return start.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const char* variant = argc > 1 ? argv[1] : "program";
    if (std::strcmp(variant, "empty") == 0)
        return emptyWindow(argc, argv);
    if (std::strcmp(variant, "straightforward") == 0)
        return straightforward(argc, argv);
    if (std::strcmp(variant, "phases") == 0)
        return phases(argc, argv);
    if (std::strcmp(variant, "memory") == 0)
        return memory(argc, argv);
    if (std::strcmp(variant, "program") == 0)
        return program(argc, argv);
    if (std::strcmp(variant, "blank") == 0)
        return blank(argc, argv);
    std::fprintf(stderr,
                 "usage: %s program|blank|empty|straightforward|phases|memory [program|empty]\n",
                 argv[0]);
    return 2;
}
