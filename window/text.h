#pragma once

#include <QString>

#include <string_view>

namespace lp {

// The program's texts are UTF-8 in constant tables; the toolkit takes them as QString.
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace lp
