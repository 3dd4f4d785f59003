#include "platform.h"

namespace lp::platform {

// The toolkit reaches screen readers without a session message bus here.
void keepToDesktopBus() {}

} // namespace lp::platform
