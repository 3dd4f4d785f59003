/*
 * Hands back to the system, through madvise, the whole memory pages inside a byte range; partly
 * covered pages at either end stay.
 */
#include "platform.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace lp::platform {

void releasePages(const void* data, std::size_t size) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Start rounds up and end rounds down, so no neighbouring data is dropped: with 4096-byte
    // pages, 5000 plus 10000 bytes gives 8192 to 12288, one page.
    const auto begin = (std::uintptr_t(data) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(data) + size) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

} // namespace lp::platform
