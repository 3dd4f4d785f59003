// Does not build, on purpose: the pictures' names and descriptions are the reader's,
// which sits above the pictures. The reader's header needs only Qt Core, which the
// pictures link, so the include itself would compile; the header refuses it
// (LP_LINKS_lp_reader).
#include "pictures/picture_set.h"

#include "reader/screen_reader.h"
