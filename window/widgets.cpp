#include "widgets.h"

#include "pictures/picture_source.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace lp {

namespace {

// Disabled captions are drawn embossed: a light copy one pixel down and right, then the
// text in grey, as on a classic push button.
void drawCaption(QPainter& p, const QRect& r, const QString& text, const QPalette& pal,
                 bool enabled) {
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (enabled) {
        p.setPen(pal.color(QPalette::Active, QPalette::ButtonText));
        p.drawText(r, flags, text);
        return;
    }
    p.setPen(pal.color(QPalette::Light));
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(pal.color(QPalette::Dark));
    p.drawText(r, flags, text);
}

} // namespace

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (group() != nullptr) {
            const bool back = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up;
            chooseNeighbour(back ? -1 : 1);
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

// The click comes first, the focus after it: what the click changes (the level's table
// shown, the selection) is there when a screen reader reads the newly focused button.
void GraphicalButton::chooseNeighbour(int step) {
    const QList<QAbstractButton*> buttons = group()->buttons();
    const qsizetype count = buttons.size();
    const qsizetype here = buttons.indexOf(this);
    for (qsizetype k = 1; k < count; ++k) {
        QAbstractButton* next = buttons[((here + step * k) % count + count) % count];
        if (next->isEnabled() && next->isVisible()) {
            next->click();
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const bool sunken = isDown() || isChecked();
    const QBrush face = pal.brush(QPalette::Active, QPalette::Button);
    qDrawWinButton(&p, rect(), pal, sunken, &face);

    QRect text = rect().adjusted(3, 3, -3, -3);
    if (sunken)
        text.translate(1, 1);
    drawCaption(p, text, this->text(), pal, isEnabled());

    if (hasFocus()) {
        // A dotted rectangle inside the bevel, in a colour that stands out on any face.
        const QColor back = face.color();
        const bool darkFace = back.lightness() < 128;
        p.setPen(QPen(darkFace ? Qt::white : Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int captionMiddle = fm.height() / 2;
    const QRect border = rect().adjusted(0, captionMiddle, 0, 0);
    qDrawShadeRect(&p, border, palette(), true, 1, 0);

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
    p.fillRect(captionRect, palette().color(QPalette::Window));
    p.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(captionRect, Qt::AlignCenter, caption);
}

PictureBox::PictureBox(QWidget* parent, PictureSource& source, int number)
    : QWidget(parent), source_(source), number_(number) {
    // The picture covers its whole rectangle: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureBox::isCovered() const {
    // A parent's children run in stacking order, bottom first. The cheap tests come
    // first: a click can ask this of every picture several times, and most controls
    // above a picture are hidden or smaller than it, which spares the type test.
    const QObjectList& siblings = parentWidget()->children();
    const QRect here = geometry();
    for (qsizetype i = siblings.indexOf(const_cast<PictureBox*>(this)) + 1; i < siblings.size();
         ++i) {
        if (!siblings[i]->isWidgetType())
            continue;
        const auto* above = static_cast<const QWidget*>(siblings[i]);
        if (!above->isHidden() && above->geometry().contains(here) &&
            dynamic_cast<const PictureBox*>(above) != nullptr)
            return true;
    }
    return false;
}

void PictureBox::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const int side = qRound(width() * ratio);
    if (image_.width() != side) {
        image_ = source_.picture(number_, side);
        image_.setDevicePixelRatio(ratio);
    }
    QPainter p(this);
    p.drawImage(rect(), image_);
    // The single-line border, drawn over the picture's outermost pixels.
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace lp
