#pragma once

#include "startup/linked_only.h"

#include <QByteArray>

#include <memory>
#include <thread>

class QApplication;

// The program's start-up: the order of work that brings the window to its first paint
// soonest (docs/performance.md). The program runs it whole (runProgram); the start-up
// benchmark does the same work in the same order, with its own picture source.
namespace lp {

class Form1;
class PictureSource;

class StartUp {
public:
    // Connects to the display while a thread reads the font configuration. Until the
    // window system is reached, the toolkit's messages are held back: if it cannot
    // start, the program ends with one line that names the display (of the window
    // system `platform` asks for, as -platform NAME does; empty: as the environment
    // says); if it starts, the held messages are passed on as they came.
    StartUp(int& argc, char* argv[], const QByteArray& platform = {});
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // The device pixel ratio of the screen the window opens on, at which the title
    // picture is to be decoded.
    qreal screenRatio() const;

    // Makes the window, with its pictures from `pictures`, while a thread fills the
    // toolkit's font database, and shows it centred.
    Form1& showWindow(PictureSource& pictures);

    // Runs until the window is closed; the process's exit status.
    int exec();

private:
    std::thread fonts_; // reads the font configuration while the toolkit connects
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<Form1> form_;
};

// The program from start to end: starts decoding the title picture as soon as the
// toolkit knows the screen's scale, shows the window and runs until it is closed.
// Returns the process's exit status.
int runProgram(int argc, char* argv[], const QByteArray& platform = {});

} // namespace lp
