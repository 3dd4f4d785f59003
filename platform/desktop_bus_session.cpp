#include "platform.h"

#include <cstdlib>

#include <stdlib.h> // setenv (POSIX)

namespace lp::platform {

void keepToDesktopBus() {
    // "disabled:" is an address no bus library connects to; an address the desktop set
    // is kept.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0')
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace lp::platform
