#include "application.h"

#include "design.h"
#include "text.h"

#include "base/identity.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace lp {

void setUpApplication() {
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setApplicationDisplayName(toQString(design::kForm1.Caption));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The same look on every desktop: the window draws its own buttons and frames, and
    // Fusion supplies the rest (label borders, palette).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QString::fromLatin1(kSubstituteFace));
}

} // namespace lp
