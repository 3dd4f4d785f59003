#pragma once

// The headers of startup/ build only in what links lp_startup (CMakeLists.txt, lp_library): each
// includes this first, so that an include from a library below it does not build.
#ifndef LP_LINKS_lp_startup
#error "startup/ stands above this library: only what links lp_startup includes its headers"
#endif
