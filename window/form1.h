#pragma once

#include "window/linked_only.h"

#include "window_surface.h"

#include "quiz/quiz.h"

#include <QWidget>

namespace lp {

class PictureSource;

// The one window of the program. It creates its 68 controls from the design table,
// runs the load handler, and binds each click to its handler in the quiz, which works
// on the controls through the window's surface.
class Form1 : public QWidget {
public:
    // Each picture control takes its picture from `pictures` when it first paints it.
    explicit Form1(PictureSource& pictures);
    ~Form1() override;

    // Shows the window centred on its screen.
    void showCentred();

    // The run variables as they stand between clicks. The one read access to the run's
    // state: a test of the window checks the counters and scores a run keeps, which no
    // control shows. The controls themselves are found by their names ("Label6").
    const RunVariables& runVariables() const { return quiz_.variables(); }

private:
    void createControls(PictureSource& pictures);
    void setTabOrder();
    void bindEvents();
    // Moves the keyboard focus, after a handler, to the button a pupil will want next.
    void settleFocus(Kind kind, int number);
    // After a handler (and once made): gives the controls what a screen reader says of
    // them now (reader/): the answer buttons' and number labels' names, and what the
    // click changed, which the buttons the focus moves to describe.
    void tellScreenReader();
    void focusMoved(QWidget* old, QWidget* now);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    WindowSurface surface_;
    Quiz quiz_{surface_};
};

} // namespace lp
