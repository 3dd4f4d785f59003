// Does not build, on purpose: the start-up makes the window, so the window cannot know
// the start-up. The window links everything the start-up's header needs, so the include
// itself would compile; the start-up's header refuses it (LP_LINKS_lp_startup).
#include "window/form1.h"

#include "startup/start_up.h"
