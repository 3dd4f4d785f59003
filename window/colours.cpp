/*
 * Turns the design's packed colour values into QColor, mapping the system-highlight marker to the
 * application palette's highlight, and sets one palette role on a widget.
 */
#include "colours.h"

#include "design.h"

#include <QApplication>
#include <QWidget>

namespace lp {

QColor toQColor(Colour colour) {
    if (colour == design::kSystemHighlight)
        return QApplication::palette().color(QPalette::Highlight);
    // The low byte is red, the next green, the third blue: 0x400000 gives rgb(0, 0, 64), the
    // window background.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void setColour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(colour));
    widget.setPalette(palette);
}

} // namespace lp
