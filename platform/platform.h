#pragma once

#include <cstddef>

// The few things the program does that not every system offers, each with a portable
// fallback. Which of the two a build uses is chosen once, when it is configured
// (platform/CMakeLists.txt); the callers never ask.
namespace lp::platform {

// Hands back the whole memory pages inside `data` (read-only data of the program file,
// such as a picture built into it), so that they stop counting towards the program's
// resident memory; the system reads them again from the file if they are ever touched.
// Falls back to keeping them.
void releasePages(const void* data, std::size_t size);

// Reads the system's font configuration now, so that the window's first use of a font
// does not wait for it; safe on any thread, before the toolkit starts. Falls back to
// nothing: the toolkit then reads it at its first use of a font.
void readFontConfiguration();

// Where the toolkit reaches screen readers through the desktop's session message bus:
// if the environment names no such bus, says that there is none, so that the bus
// library does not start a bus of its own (and leave it running). Falls back to leaving
// the environment as it is.
void keepToDesktopBus();

} // namespace lp::platform
