#pragma once

// Settings of the whole application that the window relies on: the widget style, the
// substitute for the window's "MS Sans Serif" and the application's identity. Called
// once, after the QApplication exists and before Form1 is created.
namespace lp {

// The free face with Cyrillic that stands in for "MS Sans Serif".
inline constexpr const char* kSubstituteFace = "Liberation Sans";

// The application's id on the desktop: it names the desktop entry, the AppStream
// metadata and the icon that `cmake --install` puts in place (packaging/), and the
// window tells it to the desktop. Set once, in CMakeLists.txt (LP_APP_ID).
inline constexpr const char* kApplicationId = LP_APP_ID;

void setUpApplication();

class Form1;
class PictureDecoder;

// The program from start to end: starts decoding the pictures on worker threads while
// the toolkit connects to the display, creates Form1, shows it centred and runs until
// it is closed. `shown`, if given, is called right after the window is shown, with the
// decoder the window takes its pictures from (the start-up benchmark uses it). Returns
// the process's exit status.
int runProgram(int argc, char* argv[], void (*shown)(Form1&, PictureDecoder&) = nullptr);

} // namespace lp
