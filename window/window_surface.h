#pragma once

#include "window/linked_only.h"

#include "base/numbering.h"
#include "quiz/control_surface.h"

#include <array>

class QAbstractButton;
class QLabel;
class QWidget;

namespace lp {

// The window as the quiz handlers see it: it holds the window's controls by kind and
// number and carries out the handlers' changes on them. A picture shown or hidden
// changes which picture the pupil sees, and a screen reader is told which picture now
// shows (only the one seen does). An impossible call (a control the window lacks, a
// property a control does not have) stops the program with a run-time error.
class WindowSurface : public ControlSurface {
public:
    // Registers the control of a kind and number; the window's controls are created
    // and registered once, before the handlers run.
    void add(Kind kind, int number, QWidget* widget);

    // The control of a kind and number, e.g. widget(Kind::Label, 6); nullptr if the
    // window has no such control.
    QWidget* widget(Kind kind, int number) const;
    QAbstractButton* button(Kind kind, int number) const;
    QLabel* label(int number) const;

    void setVisible(Kind kind, int number, bool visible) override;
    void setEnabled(Kind kind, int number, bool enabled) override;
    void setCaption(Kind kind, int number, std::string_view utf8) override;
    void setBackColor(Kind kind, int number, Colour colour) override;
    bool value(int option) const override;

    // The picture the pupil sees: the visible one no other covers (0 if none).
    int seenPicture() const;

private:
    QWidget& existing(Kind kind, int number) const;
    void setPictureVisible(int number, bool visible);

    // By kind, then number; no kind has more controls than the pictures.
    std::array<std::array<QWidget*, numbering::kPictures + 1>, 5> widgets_{};
};

} // namespace lp
