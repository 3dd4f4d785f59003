// Does not build, on purpose: the reader sits below the window, which asks it what a
// screen reader is told. The reader links Qt Widgets, so the include itself would
// compile; the window's headers refuse it (LP_LINKS_lp_window).
#include "reader/screen_reader.h"

#include "window/design.h"
