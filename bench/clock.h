#pragma once

#include <ctime>

// The monotonic clock in nanoseconds: the benchmark's one clock, read by the window
// processes and by the program that starts them.
inline long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
