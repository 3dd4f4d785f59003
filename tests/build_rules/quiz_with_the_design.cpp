// Does not build, on purpose: the design table is the window's. It needs no Qt, so the
// quiz, which links no Qt, could otherwise include it; its header refuses it
// (LP_LINKS_lp_window). The quiz knows the controls only by their numbers
// (base/numbering.h).
#include "quiz/quiz.h"

#include "window/design.h"
