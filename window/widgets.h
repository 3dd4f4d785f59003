#pragma once

#include "window/linked_only.h"

#include "reader/screen_reader.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

// The control kinds of the window, drawn in the window's own look: flat colour-filled
// buttons with a raised (or, while selected, sunken) bevel, a titled frame with an
// etched border, bordered labels, and pictures stretched over their rectangle.
namespace lp {

// A command button or option button in the graphical style: the whole face filled
// with the button's background colour and the caption centred. An option button is
// checkable and stays pressed while it is the selected one of its group.
//
// Keys, as on every desktop: Space, Return and the keypad's Enter press the focused
// button; in a group of option buttons each arrow key chooses the next (Right, Down)
// or previous (Left, Up) button that can be pressed, wrapping round, and moves the
// focus to it. Choosing by arrow is a click on that button.
class GraphicalButton : public QPushButton {
public:
    explicit GraphicalButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseNeighbour(int step);
};

// A frame: a group box with a coloured caption at its top left.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

class PictureSource;

// A picture control: draws its picture stretched to fill its rectangle, with a
// single-line border. It asks its source for the picture when it first paints it, at
// its size times the device pixel ratio, and holds the pixels until told to let them go.
class PictureBox : public QWidget, public screen_reader::Coverable {
public:
    PictureBox(QWidget* parent, PictureSource& source, int number);

    // Lets the decoded pixels go (the picture is no longer seen); a later paint asks for
    // them again.
    void release() { image_ = QImage(); }

    // Whether a visible picture stacked above this one covers its whole rectangle, so
    // that the pupil cannot see this one even while it is visible.
    bool isCovered() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureSource& source_;
    int number_;
    QImage image_;
};

} // namespace lp
