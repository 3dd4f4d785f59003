#include "application.h"

#include "design.h"

#include "base/identity.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace lp {

void setUpApplication() {
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setApplicationDisplayName(QString::fromUtf8(design::kForm1.Caption));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The same look on every desktop: the window draws its own buttons and frames, and
    // Fusion supplies the rest (label borders, palette).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont::insertSubstitution(QString::fromLatin1(design::kFace),
                              QString::fromLatin1(kSubstituteFace));
}

} // namespace lp
