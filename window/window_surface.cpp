#include "window_surface.h"

#include "colours.h"
#include "screen_reader.h"
#include "text.h"

#include "base/numbering.h"
#include "quiz/run_variables.h"

#include <QAbstractButton>
#include <QLabel>

namespace lp {

void WindowSurface::add(Kind kind, int number, QWidget* widget) {
    widgets_[std::size_t(kind)][std::size_t(number)] = widget;
}

QWidget* WindowSurface::widget(Kind kind, int number) const {
    if (number < 0 || number > kMostOfAKind)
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

void WindowSurface::setVisible(Kind kind, int number, bool visible) {
    existing(kind, number).setVisible(visible);
}

void WindowSurface::setEnabled(Kind kind, int number, bool enabled) {
    existing(kind, number).setEnabled(enabled);
}

void WindowSurface::setCaption(Kind kind, int number, std::string_view utf8) {
    QWidget& w = existing(kind, number);
    if (kind == Kind::Label) {
        static_cast<QLabel&>(w).setText(toQString(utf8));
        if (numbering::isAnswerLabel(number))
            nameAnswerButton(number);
    } else if (kind == Kind::Command || kind == Kind::Option) {
        static_cast<QAbstractButton&>(w).setText(toQString(utf8));
    } else {
        runtimeError("Object doesn't support this property");
    }
}

void WindowSurface::setMark(Kind kind, int number, Mark mark) {
    QWidget& w = existing(kind, number);
    if (kind != Kind::Label)
        runtimeError("Object doesn't support this property");
    setColour(w, QPalette::Window, markColour(mark));
    if (numbering::isNumberLabel(number))
        nameNumberLabel(number, mark);
}

bool WindowSurface::value(int option) const {
    return static_cast<QAbstractButton&>(existing(Kind::Option, option)).isChecked();
}

void WindowSurface::nameAnswerButton(int answerLabel) {
    QAbstractButton* answerButton =
        button(Kind::Option, numbering::answerOption(numbering::answerOfLabel(answerLabel)));
    answerButton->setAccessibleName(
        screen_reader::answerButtonName(answerButton->text(), label(answerLabel)->text()));
}

void WindowSurface::nameNumberLabel(int numberLabel, Mark mark) {
    label(numberLabel)
        ->setAccessibleName(screen_reader::numberLabelName(label(numberLabel)->text(), mark));
}

} // namespace lp
