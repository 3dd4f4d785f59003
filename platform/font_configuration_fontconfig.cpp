#include "platform.h"

#include <fontconfig/fontconfig.h>

namespace lp::platform {

// The toolkit finds its fonts through this library too: reading the configuration
// here is what its first use of a font would otherwise do.
void readFontConfiguration() {
    FcInit();
}

} // namespace lp::platform
