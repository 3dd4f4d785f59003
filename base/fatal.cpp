/*
 * Writes the program's name and a printf-style reason to standard error, then ends the process
 * with a failure status at once.
 */
#include "fatal.h"

#include "identity.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace lp {

void fatal(const char* format, ...) {
    std::fprintf(stderr, "%s: ", kProgramName);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    // std::_Exit flushes no streams and runs no exit handlers, so the message is pushed out here
    // first.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace lp
