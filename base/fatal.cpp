#include "fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace lp {

void fatal(const char* format, ...) {
    std::fputs("light-phenomena: ", stderr);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace lp
