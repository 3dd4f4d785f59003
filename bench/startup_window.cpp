// One start of a window for the start-up benchmark: the program itself, an empty
// window of the same size, or the program with its pictures loaded the straightforward
// way (39 full-size pictures, one after another, before the window is made). It writes
// the monotonic clock of the window's first complete paint, in nanoseconds, to standard
// output and exits, or with "stay" goes on running until it is ended (several windows
// open at once, as in a classroom on one server).
//
// Usage: startup_window program|blank|empty|straightforward [stay]
//        startup_window phases|clicks|memory [program|blank|empty]
//
// "blank" is the program's own start with every picture blank (made when painted, not
// decoded): the floor of the window's design, 68 controls and their fonts.
//
// "phases" takes the program's steps one after another rather than overlapped, and
// writes the time of each to standard output as "name milliseconds" lines: where the
// start-up time goes.
//
// "clicks" plays a run of each level and writes, for every press of «начать» and
// «ввод», the time from the click to the next picture painted, as "ImageN
// milliseconds" lines.
//
// "memory program|blank|empty" starts that window and writes where its memory is, as
// "what mebibytes" lines: 4 s after its start, and for the program and the blank window
// again after a whole run at «сложный».

#include "clock.h"

#include "base/numbering.h"
#include "pictures/picture_set.h"
#include "pictures/picture_source.h"
#include "startup/start_up.h"
#include "window/application.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

const long long processStart = monotonicNanoseconds();

// Calls `painted` once the window's first expose has been handled: the toolkit paints
// every visible widget and flushes the window while it handles that event.
class FirstPaint : public QObject {
public:
    static void watch(QWidget& window, std::function<void()> painted) {
        window.windowHandle()->installEventFilter(new FirstPaint(&window, std::move(painted)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() &&
            !seen_) {
            seen_ = true;
            QTimer::singleShot(0, painted_);
        }
        return false;
    }

private:
    FirstPaint(QObject* parent, std::function<void()> painted)
        : QObject(parent), painted_(std::move(painted)) {}
    std::function<void()> painted_;
    bool seen_ = false;
};

// Writes the moment of the first complete paint, and ends the process unless it is to
// stay.
std::function<void()> report(bool stay) {
    return [stay] {
        std::printf("%lld\n", monotonicNanoseconds());
        std::fflush(stdout);
        if (!stay)
            std::_Exit(0);
    };
}

// The straightforward way: every picture read at full size, one after another, before
// the window is made; the window's paint scales them.
class FullSizePictures : public lp::PictureSource {
public:
    FullSizePictures() {
        for (int n = 1; n <= lp::PictureSet::kCount; ++n)
            images_[std::size_t(n - 1)] = QImage(lp::PictureSet::resourcePath(n));
    }
    QImage picture(int number, int) override { return images_[std::size_t(number - 1)]; }

private:
    std::array<QImage, lp::PictureSet::kCount> images_;
};

// Every picture blank, at the size asked for: the window as designed, without decoding.
class BlankPictures : public lp::PictureSource {
public:
    QImage picture(int, int side) override {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

double millisecondsSince(long long& mark) {
    const long long t = monotonicNanoseconds();
    const double elapsed = double(t - mark) / 1e6;
    mark = t;
    return elapsed;
}

int titleSide() {
    return qRound(lp::PictureSet::kShownSize *
                  QGuiApplication::primaryScreen()->devicePixelRatio());
}

QAbstractButton* button(QWidget& form, const char* name) {
    return form.findChild<QAbstractButton*>(QLatin1String(name));
}

int phases(int argc, char* argv[]) {
    long long mark = processStart;
    QApplication app(argc, argv);
    std::printf("application-and-display %.2f\n", millisecondsSince(mark));
    const QImage title = lp::PictureSet::decode(lp::numbering::kTitlePicture, titleSide());
    std::printf("decode-the-title-picture %.2f\n", millisecondsSince(mark));
    lp::setUpApplication();
    std::printf("style-and-fonts-settings %.2f\n", millisecondsSince(mark));
    BlankPictures blank; // the title is decoded above; the window's own paint is timed below
    lp::Form1 form(blank);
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

int emptyWindow(int argc, char* argv[], bool stay) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Световые явления"));
    window.resize(800, 539);
    window.show();
    FirstPaint::watch(window, report(stay));
    return QApplication::exec();
}

int straightforward(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lp::setUpApplication();
    FullSizePictures pictures;
    lp::Form1 form(pictures);
    form.showCentred();
    FirstPaint::watch(form, report(false));
    return QApplication::exec();
}

// The program's own start, timed to its first complete paint.
int program(int argc, char* argv[], bool stay) {
    lp::StartUp start(argc, argv);
    lp::DecodedPictures pictures(titleSide());
    FirstPaint::watch(start.showWindow(pictures), report(stay));
    return start.exec();
}

// The same start with blank pictures.
int blank(int argc, char* argv[], bool stay) {
    lp::StartUp start(argc, argv);
    BlankPictures pictures;
    FirstPaint::watch(start.showWindow(pictures), report(stay));
    return start.exec();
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

// Resident memory by what it holds, then the process's resident, proportional (its
// share of pages shared with other processes) and unique (its own pages) set sizes.
void printMemory(const char* when) {
    std::ifstream maps("/proc/self/smaps");
    std::map<std::string, long long> kibibytes;
    std::map<std::string, long long> totals; // Rss, Pss, Private_Clean, Private_Dirty
    std::string line;
    std::string kind;
    while (std::getline(maps, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos && line.find(' ') > colon) {
            const std::string field = line.substr(0, colon);
            const long long kib = std::atoll(line.c_str() + colon + 1);
            if (field == "Rss")
                kibibytes[kind] += kib;
            totals[field] += kib;
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') < line.find(' ')) {
            // "start-end perms offset dev inode   path": the path is the sixth field.
            std::size_t at = 0;
            for (int field = 0; field < 5 && at != std::string::npos; ++field)
                at = line.find_first_not_of(' ', line.find(' ', at));
            kind = memoryKind(at == std::string::npos ? std::string() : line.substr(at));
        }
    }
    std::printf("== %s\n", when);
    for (const auto& [what, kib] : kibibytes)
        std::printf("%s %.2f\n", what.c_str(), double(kib) / 1024.0);
    std::printf("rss %.2f\npss %.2f\nuss %.2f\n", double(totals["Rss"]) / 1024.0,
                double(totals["Pss"]) / 1024.0,
                double(totals["Private_Clean"] + totals["Private_Dirty"]) / 1024.0);
    std::fflush(stdout);
}

// Lets the event loop run until `until` on the monotonic clock.
void runUntil(long long until) {
    while (monotonicNanoseconds() < until) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

// A whole run at «сложный», each click followed by the paint the pupil sees.
void playTheHardestLevel(QWidget& form) {
    const auto click = [&form](const char* name) {
        button(form, name)->click();
        runUntil(monotonicNanoseconds() + 50'000'000LL);
    };
    click("Command3");
    click("Option3");
    click("Command2");
    for (int question = 1; question <= lp::numbering::kQuestionsPerLevel; ++question) {
        click("Option4");
        click("Command2");
    }
    click("Command1");
}

int memory(int argc, char* argv[]) {
    const std::string what = argc > 2 ? argv[2] : "program";
    if (what == "empty") {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(800, 539);
        window.show();
        FirstPaint::watch(window, [] {
            runUntil(processStart + 4000000000LL);
            printMemory("4 s after the start");
            std::_Exit(0);
        });
        return QApplication::exec();
    }
    lp::StartUp start(argc, argv);
    BlankPictures blankPictures;
    lp::DecodedPictures decodedPictures(titleSide());
    lp::PictureSource& pictures =
        what == "blank" ? static_cast<lp::PictureSource&>(blankPictures) : decodedPictures;
    QWidget& form = start.showWindow(pictures);
    FirstPaint::watch(form, [&form] {
        runUntil(processStart + 4000000000LL);
        printMemory("4 s after the start");
        playTheHardestLevel(form);
        printMemory("after a whole run at «сложный»");
        std::_Exit(0);
    });
    return start.exec();
}

// Times each press of «начать» and «ввод» to the paint of the picture it shows: a run of
// each level after the program's start.
class PaintTimer : public QObject {
public:
    long long paintedAt = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        watched->event(event); // the paint itself, then the clock
        paintedAt = monotonicNanoseconds();
        return true;
    }
};

int clicks(int argc, char* argv[]) {
    lp::StartUp start(argc, argv);
    lp::DecodedPictures pictures(titleSide());
    QWidget& form = start.showWindow(pictures);
    FirstPaint::watch(form, [&form] {
        using namespace lp::numbering;
        PaintTimer timer;
        for (int n = 1; n <= kPictures; ++n)
            form.findChild<QWidget*>(QStringLiteral("Image%1").arg(n))->installEventFilter(&timer);
        const auto press = [&form, &timer](const char* name, int shows) {
            timer.paintedAt = 0;
            const long long clicked = monotonicNanoseconds();
            button(form, name)->click();
            while (timer.paintedAt == 0)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            std::printf("Image%d %.2f\n", shows, double(timer.paintedAt - clicked) / 1e6);
        };
        button(form, "Command3")->click(); // «Ok» opens the first run: the title stays
        for (int level = 1; level <= kLevels; ++level) {
            if (level > 1)
                press("Command3", kTitlePicture); // the grade hidden: the title again
            press(level == 1   ? "Option1"
                  : level == 2 ? "Option2"
                               : "Option3",
                  levelTablePicture(level));
            for (int question = 1; question <= kQuestionsPerLevel; ++question)
                press("Command2", questionPicture(level, question));
            press("Command2", kEndPicture);
            press("Command1", gradePicture(2));
        }
        std::fflush(stdout);
        std::_Exit(0);
    });
    return start.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const char* variant = argc > 1 ? argv[1] : "program";
    const bool stay = argc > 2 && std::strcmp(argv[2], "stay") == 0;
    if (std::strcmp(variant, "empty") == 0)
        return emptyWindow(argc, argv, stay);
    if (std::strcmp(variant, "straightforward") == 0)
        return straightforward(argc, argv);
    if (std::strcmp(variant, "phases") == 0)
        return phases(argc, argv);
    if (std::strcmp(variant, "memory") == 0)
        return memory(argc, argv);
    if (std::strcmp(variant, "clicks") == 0)
        return clicks(argc, argv);
    if (std::strcmp(variant, "program") == 0)
        return program(argc, argv, stay);
    if (std::strcmp(variant, "blank") == 0)
        return blank(argc, argv, stay);
    std::fprintf(stderr,
                 "usage: %s program|blank|empty|straightforward [stay]\n"
                 "       %s phases|clicks|memory [program|blank|empty]\n",
                 argv[0], argv[0]);
    return 2;
}
