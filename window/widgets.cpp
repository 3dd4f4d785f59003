#include "widgets.h"

#include "pictures/picture_source.h"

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
    : QWidget(parent), source_(&source), number_(number) {
    // The picture covers its whole rectangle: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& PictureBox::image() {
    if (source_ != nullptr) {
        image_ = source_->take(number_);
        source_ = nullptr;
    }
    return image_;
}

bool PictureBox::isCovered() const {
    // A parent's children run in stacking order, bottom first.
    const QObjectList& siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<PictureBox*>(this)) + 1; i < siblings.size();
         ++i) {
        const auto* above = dynamic_cast<const PictureBox*>(siblings[i]);
        if (above != nullptr && !above->isHidden() && above->geometry().contains(geometry()))
            return true;
    }
    return false;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(rect(), image());
    // The single-line border, drawn over the picture's outermost pixels.
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace lp
