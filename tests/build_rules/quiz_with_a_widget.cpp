// Does not build, on purpose: the quiz and everything below it link no Qt, so a file
// that sees only what the quiz sees cannot include a widget.
#include "quiz/quiz.h"

#include <QWidget>
