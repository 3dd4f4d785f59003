#include "window_surface.h"

#include "colours.h"

#include "widgets.h"

#include "base/numbering.h"
#include "quiz/run_variables.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>

namespace lp {

void WindowSurface::add(Kind kind, int number, QWidget* widget) {
    widgets_[std::size_t(kind)][std::size_t(number)] = widget;
}

QWidget* WindowSurface::widget(Kind kind, int number) const {
    if (number < 0 || number > numbering::kPictures)
        return nullptr;
    return widgets_[std::size_t(kind)][std::size_t(number)];
}

QAbstractButton* WindowSurface::button(Kind kind, int number) const {
    return static_cast<QAbstractButton*>(widget(kind, number));
}

QLabel* WindowSurface::label(int number) const {
    return static_cast<QLabel*>(widget(Kind::Label, number));
}

QWidget& WindowSurface::existing(Kind kind, int number) const {
    QWidget* w = widget(kind, number);
    if (w == nullptr)
        runtimeError("Control array element does not exist");
    return *w;
}

namespace {

// Tells a screen reader that a picture now shows or no longer does.
void announceShowing(QWidget* picture, bool showing) {
    QAccessibleEvent event(picture, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void WindowSurface::setVisible(Kind kind, int number, bool visible) {
    if (kind == Kind::Image)
        setPictureVisible(number, visible);
    else
        existing(kind, number).setVisible(visible);
}

// The toolkit tells a screen reader of the picture shown or hidden; which picture the
// pupil sees can change beside it (a picture shown covers the one seen before, a picture
// hidden uncovers the one below), and a picture shown beneath the one seen stays unseen.
// The picture no longer seen lets its pixels go; the one now seen decodes its own when
// it is painted.
void WindowSurface::setPictureVisible(int number, bool visible) {
    QWidget& picture = existing(Kind::Image, number);
    // Hiding a picture already hidden changes nothing seen (the handlers hide whole
    // ranges of pictures, most of them hidden already).
    if (!visible && picture.isHidden()) {
        picture.setVisible(false);
        return;
    }
    const int seenBefore = seenPicture();
    picture.setVisible(visible);
    const int seenAfter = seenPicture();
    if (seenBefore != seenAfter && seenBefore != 0)
        static_cast<PictureBox*>(widget(Kind::Image, seenBefore))->release();
    if (seenBefore != seenAfter && seenBefore != 0 && seenBefore != number)
        announceShowing(widget(Kind::Image, seenBefore), false);
    if (seenBefore != seenAfter && seenAfter != 0 && seenAfter != number)
        announceShowing(widget(Kind::Image, seenAfter), true);
    if (visible && seenAfter != number)
        announceShowing(&picture, false);
}

int WindowSurface::seenPicture() const {
    for (int n = numbering::kPictures; n >= 1; --n) {
        const auto* picture = static_cast<const PictureBox*>(widget(Kind::Image, n));
        if (picture != nullptr && !picture->isHidden() && !picture->isCovered())
            return n;
    }
    return 0;
}

void WindowSurface::setEnabled(Kind kind, int number, bool enabled) {
    existing(kind, number).setEnabled(enabled);
}

void WindowSurface::setCaption(Kind kind, int number, std::string_view utf8) {
    QWidget& w = existing(kind, number);
    if (kind == Kind::Label) {
        static_cast<QLabel&>(w).setText(QString::fromUtf8(utf8));
    } else if (kind == Kind::Command || kind == Kind::Option) {
        static_cast<QAbstractButton&>(w).setText(QString::fromUtf8(utf8));
    } else {
        runtimeError("Object doesn't support this property");
    }
}

void WindowSurface::setBackColor(Kind kind, int number, Colour colour) {
    QWidget& w = existing(kind, number);
    if (kind != Kind::Label)
        runtimeError("Object doesn't support this property");
    setColour(w, QPalette::Window, colour);
}

bool WindowSurface::value(int option) const {
    return static_cast<QAbstractButton&>(existing(Kind::Option, option)).isChecked();
}

} // namespace lp
