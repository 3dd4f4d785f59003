#pragma once

// The headers of reader/ build only in what links lp_reader (CMakeLists.txt, lp_library): each
// includes this first, so that an include from a library below it does not build.
#ifndef LP_LINKS_lp_reader
#error "reader/ stands above this library: only what links lp_reader includes its headers"
#endif
