#include "platform.h"

namespace lp::platform {

// Without a way to hand pages back, the pictures' data stays in memory beside them.
void releasePages(const void*, std::size_t) {}

} // namespace lp::platform
