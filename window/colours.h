#pragma once

#include "window/linked_only.h"

#include "quiz/control_surface.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace lp {

// A design colour (0x00BBGGRR), or the system colour "highlight" from the palette.
QColor toQColor(Colour colour);

// Sets one colour role of a widget's palette.
void setColour(QWidget& widget, QPalette::ColorRole role, Colour colour);

} // namespace lp
