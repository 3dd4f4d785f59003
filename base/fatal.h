#pragma once

// The one way the program stops on a fault it cannot go on from: a line on standard
// error, the program's name and the reason, and exit status 1 at once, without
// unwinding (the window and its threads are left to the system).
namespace lp {

#if defined(__GNUC__)
[[noreturn]] void fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));
#else
[[noreturn]] void fatal(const char* format, ...);
#endif

} // namespace lp
