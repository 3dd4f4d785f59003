#pragma once

#include "window/linked_only.h"

// Settings of the whole application that the window relies on: the widget style, the
// substitute for the window's "MS Sans Serif" and the application's identity. Called
// once, after the QApplication exists and before Form1 is created.
namespace lp {

// The free face with Cyrillic that stands in for "MS Sans Serif".
inline constexpr const char* kSubstituteFace = "Liberation Sans";

void setUpApplication();

} // namespace lp
