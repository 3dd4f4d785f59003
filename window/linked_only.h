#pragma once

// The headers of window/ build only in what links lp_window (CMakeLists.txt, lp_library): each
// includes this first, so that an include from a library below it does not build.
#ifndef LP_LINKS_lp_window
#error "window/ stands above this library: only what links lp_window includes its headers"
#endif
