#include "platform.h"

namespace lp::platform {

// The toolkit reads the system's fonts its own way, at its first use of a font.
void readFontConfiguration() {}

} // namespace lp::platform
