#pragma once

#ifndef LP_LINKS_lp_window
#error "window/ stands above this library: only what links lp_window includes its headers"
#endif

#include <QString>

#include <string_view>

namespace lp {

// The program's texts are UTF-8 in constant tables; the toolkit takes them as QString.
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace lp
