#pragma once

#include "quiz/control_surface.h"
#include "quiz/quiz.h"

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QLabel;
class QAbstractButton;

namespace lp {

class Frame;
class GraphicalButton;
class Picture;
class PictureSource;

// The one window of the program. It creates its 68 controls from the design table,
// with every picture decoded, runs the load handler, and binds each click to its
// handler in the quiz.
class Form1 : public QWidget, private ControlSurface {
public:
    // The pictures come from `pictures` when it decodes them at this window's device
    // pixel ratio (or can be retargeted to it); otherwise the window decodes them itself.
    explicit Form1(PictureSource* pictures = nullptr);
    ~Form1() override;

    // Shows the window centred on its screen.
    void showCentred();

    const RunVariables& runVariables() const { return quiz_.variables(); }

    // The control of a kind and number, e.g. control(Kind::Label, 6); nullptr if the
    // window has no such control.
    QWidget* control(Kind kind, int number) const;

private:
    // The control surface the handlers work through.
    void setVisible(Kind kind, int number, bool visible) override;
    void setEnabled(Kind kind, int number, bool enabled) override;
    void setCaption(Kind kind, int number, std::string_view utf8) override;
    void setBackColor(Kind kind, int number, Colour colour) override;
    bool value(int option) const override;
    using QWidget::setEnabled;
    using QWidget::setVisible;

    QWidget& existing(Kind kind, int number) const;
    void createControls(PictureSource& pictures);
    void setTabOrder();
    void bindEvents();
    // Moves the keyboard focus, after a handler, to the button a pupil will want next.
    void settleFocus(Kind kind, int number);
    // Names the answer button beside an answer label after the answer, and a number
    // label after its question and mark, for screen readers.
    void nameAnswerButton(int answerLabel);
    void nameNumberLabel(int numberLabel, Colour mark);

    std::array<Frame*, 4> frames_{};
    std::array<QLabel*, 17> labels_{};
    std::array<Picture*, 40> images_{};
    std::array<GraphicalButton*, 4> commands_{};
    std::array<GraphicalButton*, 8> options_{};

    std::unique_ptr<PictureSource> ownPictures_;
    Quiz quiz_;
};

} // namespace lp
