#include "application.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace lp {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("light-phenomena"));
    QApplication::setApplicationDisplayName(QStringLiteral("Световые явления"));
    // The same look on every desktop: the window draws its own buttons and frames, and
    // Fusion supplies the rest (label borders, palette).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QString::fromLatin1(kSubstituteFace));
}

} // namespace lp
